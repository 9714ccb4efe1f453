#pragma once
// A button whose picture stands in for its caption. The caption stays reachable as the
// button's tooltip and accessible name, and a missing picture leaves the caption shown, so the
// button is never blank.
#include <QIcon>
#include <QString>

class QAbstractButton;

void ShowPictureForCaption(QAbstractButton& button, const QIcon& picture, const QString& caption);
