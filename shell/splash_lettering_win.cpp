#include "shell/splash_lettering.h"

namespace vexa {

QFont::HintingPreference SplashHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace vexa
