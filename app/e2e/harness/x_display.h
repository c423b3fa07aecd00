#pragma once
// An X server of the suite's own: Xvfb on a display number it picks itself (so it never
// takes one another process holds), with a window manager, so that windows are minimised,
// maximised and framed as on a desktop (its settings: openbox-rc.xml). Stopped with the
// object.

#include <sys/types.h>
#include <QString>
#include <QTemporaryDir>
#include <vector>

typedef struct _XDisplay Display;  // NOLINT(bugprone-reserved-identifier): Xlib names it so

namespace e2e {

class XDisplay {
  public:
    XDisplay(int width, int height);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N"
    const QString& name() const { return name_; }
    Display* connection() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // A window's property of 32-bit items (window ids, cardinals) as the server holds it now;
    // window 0 is the root. Empty when the window has no such property.
    std::vector<unsigned long> property(unsigned long window, const char* name) const;

  private:
    void startServer();
    void startWindowManager();

    QTemporaryDir home_;  // the window manager's settings and cache
    int width_;
    int height_;
    QString name_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    Display* display_ = nullptr;
};

}  // namespace e2e
