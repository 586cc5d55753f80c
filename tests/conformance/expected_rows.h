#pragma once
// What every front end must show, as rows drawn from the layout table: one
// row a line, "SUBJECT FIELD VALUE...", apart by single spaces. Each front
// end's probe prints the same rows for what it shows, and compare_rows.sh
// sets the two side by side; a control or a front end that is added adds
// rows, not tests.
//
//   NAME place X Y W H        a control's place in the client area; a label
//                             that follows its text: X Y fits
//   NAME text TEXT            its whole text (UTF-8)
//   NAME font PX WEIGHT SLANT character height, bold|regular, italic|upright
//   NAME charset SET          the character set its text needs: cyrillic|default
//   NAME tab N                its place in the tab order, -1 for none
//   NAME colour R G B         a label's text colour (the system's, black here)
//   NAME background R G B     the colour behind a label's text
//   Form1 caption TEXT, Form1 background R G B
//   Form1 focus NAME          where the focus is when the window opens
//   NAME focus-after FOCUS    where the focus is after a press of the button
//                             NAME, the buttons pressed in tab order from a
//                             fresh window (the pass in a game: it disables itself
//                             and hands the focus on to the board, "Board")
//   Label2 says-N TEXT        the texts of the outcomes (N: 1 win, 2 loss, 3 tie)
//   box title TEXT            the error box for a missing picture: its title,
//   box message TEXT          and its message up to the reader's own words
//   probe first-frame N       the start-up probe's exit status without an error,
//   probe after-error N       and after a start-up error

#include <string>
#include <string_view>

namespace velmaro::testing {

std::string expectedRows();

// The picture the tests leave out for the error box.
std::string_view missingPicture();

}  // namespace velmaro::testing
