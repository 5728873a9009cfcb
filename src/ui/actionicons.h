// The window's icons, drawn at whatever size and pixel ratio they are asked for, in the
// palette's text colour: sharp on a 2x screen and visible on light and dark themes alike.
#pragma once

#include <QIcon>

namespace ActionIcons {

// A loudspeaker with sound waves; its On state (a checked action: muted) is struck out.
QIcon speaker();
// A framed sheet with a list of rows.
QIcon channelList();
// Triangles for a step of the FM frequency down and up, and with a bar for a seek.
QIcon stepDown();
QIcon stepUp();
QIcon seekDown();
QIcon seekUp();
// The program's own icon: a small radio with its own colours, for the window and the
// application.
QIcon application();

} // namespace ActionIcons
