#pragma once

// The short warning sound of a refused command. Counted, so that a refusal can be told apart from
// a command that did nothing.
void Beep();
// Beeps since the program started.
int BeepCount();
