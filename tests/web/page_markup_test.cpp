// The page's window is written into velmaro.html as HTML: what the layout's
// texts and names hold must reach the page as text, never as markup.

#include "web/page_markup.h"

#include <gtest/gtest.h>

#include "kit/button_descriptions.h"
#include "kit/cell_names.h"

namespace velmaro {
namespace {

TEST(PageMarkup, EscapesWhatWouldBeMarkupAndKeepsTheRest) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"Пасс", "Пасс"},
      {"Velmaro \u00b7 \u00a9 2026", "Velmaro \u00b7 \u00a9 2026"},
      {"a < b > c", "a &lt; b &gt; c"},
      {"\"MS Sans Serif\" & more", "&quot;MS Sans Serif&quot; &amp; more"},
      {"</span><script>", "&lt;/span&gt;&lt;script&gt;"},
      {"&amp;", "&amp;amp;"},
  };
  for (const auto& c : cases) EXPECT_EQ(escapeHtml(c.text), c.html) << c.text;
}

TEST(PageMarkup, EveryControlIsThereOnceByItsName) {
  const std::string html = windowMarkup();
  for (const layout::Control& c : layout::kControls) {
    const std::string id = "id=\"" + std::string(c.name) + "\"";
    const auto at = html.find(id);
    ASSERT_NE(at, std::string::npos) << c.name;
    EXPECT_EQ(html.find(id, at + 1), std::string::npos) << c.name;
  }
}

// The program describes the buttons again only for a browser that speaks
// Russian, and names a cell again only once it shows something else.
TEST(PageMarkup, ButtonsComeDescribedAndCellsNamedAsTheGameStarts) {
  const std::string html = windowMarkup();
  for (int id = 0; id < static_cast<int>(layout::kControls.size()); ++id) {
    if (layout::kControls[id].kind != layout::Kind::button) continue;
    const std::string description =
        escapeHtml(layout::buttonDescription(static_cast<layout::ControlId>(id), layout::Language::english));
    EXPECT_NE(html.find("title=\"" + description + "\" aria-description=\"" + description + "\""), std::string::npos)
        << layout::kControls[id].name;
  }
  for (int k = 1; k <= 9; ++k) {
    const std::string cell = "id=\"velmaro-cell" + std::to_string(k) + "\" aria-label=\"" + cellName(k, '-') + "\"";
    EXPECT_NE(html.find(cell), std::string::npos) << cell;
  }
}

}  // namespace
}  // namespace velmaro
