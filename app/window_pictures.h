#pragma once

#include <QIcon>
#include <QString>

class QObject;

// The picture NAME as drawn at build time from app/pictures/NAME.svg, at
// each size it was drawn at (its described size and twice that, for screens
// of ratio 2). Each size is read from the program's resources the first
// time it is drawn, and kept if it is no larger than a key's picture at
// ratio 2 (the program icon's large sizes are read whenever asked); a NAME
// that was not drawn gives an icon that is null (QIcon::isNull) and draws
// nothing.
QIcon StoredPicture(const QString& name);

// Gives a key, a menu item or the window the picture its description names
// in its "picture" property, if it names one.
void ApplyDescribedPicture(QObject& control);
