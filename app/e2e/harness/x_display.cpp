/*
 * Starts Xvfb and then openbox as child processes and keeps an Xlib connection to the server for
 * the rest of the suite. The constructor runs the two starts in order, since the window manager
 * needs the display name that the server start fills in. Each start blocks until its process shows
 * it is ready, and throws if it does not. Property reads go over the same connection and swap
 * Xlib's process-wide error handler while they run.
 */
#include "harness/x_display.h"

#include <QFile>
#include <QThread>
#include <stdexcept>

#include "harness/child_process.h"
#include "harness/load_clock.h"

// X11 last: its macros (Bool, Status) would break the Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr int kStartMs = 30000;

// Reads the display number Xvfb writes once it accepts connections.
int readDisplayNumber(int fd) {
    // Xvfb writes its number and a newline, so "99\n" gives 99. If the pipe ends with nothing
    // written, the text is empty, toInt fails and the result is -1.
    QByteArray text;
    const LoadClock limit(kStartMs);
    while (!text.contains('\n') && !limit.passed()) {
        // Waits in slices of 200 ms so that the limit is checked again even while the server stays
        // silent.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, n);
    }
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : -1;
}

// A window manager following the EWMH convention sets this property on the root window, holding
// one window id; a missing property or another type gives a count of 0.
bool windowManagerRunning(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool running = status == Success && data && count == 1;
    if (data) XFree(data);
    return running;
}

// Notes an error instead of ending the suite as Xlib's own handler does: a window the program
// destroys may go while the suite reads it.
bool xErrorSeen = false;
int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

}  // namespace

XDisplay::XDisplay(int width, int height) : width_(width), height_(height) {
    startServer();
    startWindowManager();
}

std::vector<unsigned long> XDisplay::property(unsigned long window, const char* name) const {
    const Atom atom = XInternAtom(display_, name, False);
    // Errors of earlier requests arrive here, under the former handler, and so are not taken for a
    // failure of this read.
    XSync(display_, False);
    xErrorSeen = false;
    const auto formerHandler = XSetErrorHandler(noteXError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display_, window ? window : DefaultRootWindow(display_), atom, 0, 1024,
                           False, AnyPropertyType, &type, &format, &count, &after, &data);
    XSync(display_, False);
    XSetErrorHandler(formerHandler);
    std::vector<unsigned long> items;
    // Xlib hands 32-bit items as longs.
    if (status == Success && !xErrorSeen && data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        items.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return items;
}

XDisplay::~XDisplay() {
    // XCloseDisplay still talks to the server, and Xlib ends the process when the connection is
    // broken, so the server must outlive it. The window manager is a client too and goes before
    // the server.
    if (display_) XCloseDisplay(display_);
    stopProcess(windowManager_);
    stopProcess(server_);
}

void XDisplay::startServer() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe for the X server");
    server_ = startProcess(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width_).arg(height_),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // With this copy of the write end open, the pipe would not end when Xvfb dies, and the read
    // would wait out its whole limit.
    close(fds[1]);
    const int number = server_ > 0 ? readDisplayNumber(fds[0]) : -1;
    close(fds[0]);
    if (number < 0) throw std::runtime_error("Xvfb did not start");
    name_ = QStringLiteral(":%1").arg(number);
    display_ = XOpenDisplay(name_.toLocal8Bit().constData());
    if (!display_) throw std::runtime_error("cannot connect to Xvfb");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void XDisplay::startWindowManager() {
    const QString config = home_.filePath(QStringLiteral("rc.xml"));
    // The settings are a Qt resource, which only this process can read, so openbox gets a copy on
    // disk.
    if (!QFile::copy(QStringLiteral(":/e2e/openbox-rc.xml"), config))
        throw std::runtime_error("cannot write the window manager's settings");
    windowManager_ =
        startProcess(QStringLiteral("openbox"),
                     {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config},
                     {QStringLiteral("DISPLAY=") + name_, QStringLiteral("HOME=") + home_.path()});
    const LoadClock limit(kStartMs);
    while (!windowManagerRunning(display_)) {
        if (limit.passed() || exitStatus(windowManager_))
            throw std::runtime_error("the window manager did not start");
        QThread::msleep(20);
    }
}

}  // namespace e2e
