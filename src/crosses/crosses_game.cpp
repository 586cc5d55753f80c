// The crosses giveaway game: a new game, the player's move, the computer's
// turn and the line checks.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button4Click() {}
void TForm1::kre03() {}
void TForm1::bpodd2() {}
void TForm1::bpodd3() {}
void TForm1::bpodd6() {}
void TForm1::bnull() {}
void TForm1::bnull2() {}

}  // namespace velmaro
