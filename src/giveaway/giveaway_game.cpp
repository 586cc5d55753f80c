// The giveaway game: a new game, the player's move, the computer's opening
// and turn.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button2Click() {}
void TForm1::poddopen() {}
void TForm1::kre02() {}
void TForm1::podd2() {}
void TForm1::podd3() {}
void TForm1::null() {}
void TForm1::null2() {}

}  // namespace velmaro
