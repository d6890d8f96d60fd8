// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/StartingQt.h"

namespace orvanta {

bool ScaleFactorBelowOne(const QByteArray& setting)
{
    bool number = false;
    const double factor = setting.toDouble(&number); // as Qt reads it: blanks around, a point, an exponent
    return number && factor < 1;
}

} // namespace orvanta
