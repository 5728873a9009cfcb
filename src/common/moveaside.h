// Keeps a file the program cannot read out of the way of its next save, so that what the
// user had is never overwritten.
#pragma once

#include <QString>

// Renames the file at `path` to "<path>.unreadable" (or, when that exists already,
// "<path>.unreadable-2" and so on) and returns the new path; empty when it could not.
QString moveAsideUnreadable(const QString& path);
