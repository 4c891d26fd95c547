// A choice dialog's list high enough for every choice.
#pragma once

class wxDialog;

// The library's single-choice dialog makes its list a fixed number of text lines high, and GTK's
// rows are taller than text lines: of three choices the third showed cut in half. Once GTK has laid
// out the rows, the list grows by the height of those it would scroll to (up to half the screen,
// beyond which it scrolls) and the dialog grows around it.
void ShowEveryChoiceWhole(wxDialog &dialog);
