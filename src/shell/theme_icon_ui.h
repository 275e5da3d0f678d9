#pragma once
// The desktop's own pictures, where its icon theme has them, and the style's otherwise. Qt finds a
// theme's icon by reading the theme's whole index, which costs a start as much as drawing the
// rest of the window: where the theme's icon caches show that it has none of the icons asked
// for, the style's picture is taken without that search. It is the picture Qt would show.

#include <QIcon>
#include <QStringList>
#include <QStyle>

namespace dietorix {

// The theme's icon `name`; the style's `fallback` when the theme has none. `styleNames` are the
// theme icons the style itself looks for before it draws `fallback` from its own images.
QIcon ThemeIconOr(const QString& name, QStyle::StandardPixmap fallback,
                  const QStringList& styleNames);

// False only when no icon theme Qt would search (the theme in use, its parents, the fallback
// theme, hicolor, and the folders of loose icons) can hold any of `names` or a shorter name Qt
// tries in its place (cut at a dash): each theme folder has a current icon cache that names none,
// and no icon engine of a platform theme plug-in takes the search instead.
bool IconThemeMayHold(const QStringList& names);

}  // namespace dietorix
