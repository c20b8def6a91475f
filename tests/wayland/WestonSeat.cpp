// SPDX-License-Identifier: GPL-3.0-or-later
// A module for weston's headless backend, which has no input devices of its own: it adds a
// seat with a pointer and a keyboard, and drives them from the lines written into the FIFO
// that WESTON_SEAT_FIFO names. Each line is one of
//   move X Y            the pointer to (X, Y) in the compositor's coordinates (logical pixels)
//   button CODE down    the pointer's button of evdev code CODE pressed (272 the left one),
//   button CODE up      or released
//   key CODE down       the key of evdev code CODE pressed, or released
//   key CODE up
// The events take the path a real device's would, so the clients see them as from one.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern "C" {
#include <libweston/libweston.h>

// libweston exports these for its backends without installing the header that declares them.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update);

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);
}

namespace {

struct Seat {
    weston_seat seat{};
    std::string pending;  // what has been read of a line not yet ended
};

timespec now()
{
    timespec time{};
    weston_compositor_get_time(&time);
    return time;
}

void perform(Seat& s, const std::string& line)
{
    double x = 0;
    double y = 0;
    unsigned code = 0;
    char state[8] = {};
    const timespec time = now();
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
        notify_motion_absolute(&s.seat, &time, x, y);
        notify_pointer_frame(&s.seat);
    } else if (std::sscanf(line.c_str(), "button %u %7s", &code, state) == 2) {
        notify_button(&s.seat, &time, static_cast<int32_t>(code),
                      std::strcmp(state, "down") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                                      : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&s.seat);
    } else if (std::sscanf(line.c_str(), "key %u %7s", &code, state) == 2) {
        notify_key(&s.seat, &time, code,
                   std::strcmp(state, "down") == 0 ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                   : WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    } else if (!line.empty()) {
        weston_log("weston seat: unknown command '%s'\n", line.c_str());
    }
}

int readCommands(int fd, uint32_t /*mask*/, void* data)
{
    Seat& s = *static_cast<Seat*>(data);
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        s.pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = s.pending.find('\n')) != std::string::npos;) {
            perform(s, s.pending.substr(0, end));
            s.pending.erase(0, end + 1);
        }
    }
    return 0;
}

}  // namespace

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[])
{
    const char* path = std::getenv("WESTON_SEAT_FIFO");
    if (!path || !*path) {
        weston_log("weston seat: WESTON_SEAT_FIFO names no FIFO\n");
        return -1;
    }
    // Open for writing too, so that a writer closing it never reads as its end.
    const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        weston_log("weston seat: cannot open %s: %s\n", path, std::strerror(errno));
        return -1;
    }
    auto* s = new Seat;  // lives as long as the compositor
    weston_seat_init(&s->seat, compositor, "default");
    weston_seat_init_pointer(&s->seat);
    if (weston_seat_init_keyboard(&s->seat, nullptr) < 0) {
        weston_log("weston seat: no keyboard map\n");
        return -1;
    }
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE,
                         readCommands, s);
    return 0;
}
