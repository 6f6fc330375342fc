#pragma once

class QQmlEngine;

namespace App
{
/** Sets up what every engine running our QML needs: fonts, the fixed pt-PT locale with Qt's own translations, the Material style, the module's import path and the shipped images. */
void prepararAmbiente(QQmlEngine &motor);
}
