#pragma once
// Where a menu caption leads: the navigation keys of the main window's dispatcher, compared
// with the lower-cased caption in this order.

#include <QString>

namespace shell {

struct MenuTarget {
    enum Kind { Nothing, ShowWindow, LogOut, Exit } kind = Nothing;
    QString window;  // for ShowWindow: the registered name of the window
};

MenuTarget MenuTargetOf(const QString& caption);

}  // namespace shell
