// The radio session on the desktop's media controls: what the session publishes for them
// goes to the MPRIS service; the desktop's play, pause, next and previous go to the session,
// raise to the window and quit to the application.
#pragma once

class MprisService;
class QWidget;
class RadioSession;

void showSessionOnDesktop(RadioSession* session, MprisService* service, QWidget* window);
