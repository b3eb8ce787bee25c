#pragma once

#include "app/clanguage.h"

// A text table of its own, apart from the one the main window holds.
inline cLanguage LoadedLanguage(int id)
{
    cLanguage language;
    language.SetLanguage(id);
    return language;
}
