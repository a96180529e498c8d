#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace bonko {

/// There is no window or no OpenGL ES 3.0 to be had. The message is one line for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    int width = 540;
    int height = 960;
    /// Draws into memory: no window appears and no display server is needed.
    bool offscreen = false;
};

/// The window and its OpenGL ES 3.0 context, which is current for as long as this lives.
class Display {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Throws GraphicsUnavailable.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// In pixels; on a high-DPI monitor larger than the window's size.
    Size drawableSize() const;
    /// In the units of mouse events.
    Size windowSize() const;
    /// Whether what is drawn can be seen in a window.
    bool visible() const { return !offscreen; }

    /// Shows what has been drawn. Does not wait for the monitor: the main loop paces the frames.
    void Swap();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
};

}
