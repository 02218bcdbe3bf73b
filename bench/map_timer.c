/* Runs a program on the display of DISPLAY and prints the milliseconds from
 * just before its exec to the X server's report that its first top-level
 * window is mapped, then the window's size as WIDTHxHEIGHT, and ends the
 * program (by its id). Waiting for the server's MapNotify event, not polling
 * for the window, adds nothing to the time measured.
 * Usage: map-timer PROGRAM [ARGUMENT...] */
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: map-timer PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fputs("map-timer: cannot open the display\n", stderr);
        return 1;
    }
    /* Top-level windows are the root window's children: their mapping is
     * reported to whoever watches the root's substructure. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = seconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        perror("map-timer: exec");
        _exit(127);
    }
    if (child < 0) {
        perror("map-timer: fork");
        return 1;
    }
    Window mapped = 0;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (!mapped && seconds() - start < 60) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            /* Menus and tool tips are override-redirect; a window is not. */
            if (event.type == MapNotify && !event.xmap.override_redirect)
                mapped = event.xmap.window;
        }
        if (mapped)
            break;
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fputs("map-timer: the program ended without mapping a window\n", stderr);
            return 1;
        }
        poll(&connection, 1, 100);
    }
    const double elapsed = seconds() - start;
    int result = 0;
    if (mapped) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, mapped, &attributes);
        printf("%.2f %dx%d\n", elapsed * 1000, attributes.width, attributes.height);
    } else {
        fputs("map-timer: no window was mapped within a minute\n", stderr);
        result = 1;
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return result;
}
