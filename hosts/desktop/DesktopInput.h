#pragma once
// SDL's window and input events in the engine's terms: the left mouse button is the finger
// (press, move, release; the engine makes taps, long presses and drags of them), the wheel
// scrolls what is under the mouse, Escape is the back key, and a minimised or unfocused window
// is a game in the background. Window points are mapped onto the letterboxed logical screen.
#include "render/Letterbox.h"

union SDL_Event;

namespace pawvilla {

class Engine;

class DesktopInput {
public:
    explicit DesktopInput(Engine& engine) : engine_(engine) {}

    // The window's size in points and the letterbox of its drawable (pixels).
    void setGeometry(int windowWidth, int windowHeight, const Letterbox& box);

    struct Outcome {
        bool quit = false;     // the window was closed
        bool input = false;    // the player did something
        bool redraw = false;   // the window must be drawn again (exposed)
        bool resized = false;  // the drawable changed size
        bool paused = false;   // the game went to the background with this event
        bool resumed = false;  // ... or came back
        bool moved = false;    // the window was moved

        // Whether the game should look at it before its next frame is due.
        bool urgent() const { return quit || input || redraw || resized || paused || resumed; }
    };
    void handle(const SDL_Event& e, Outcome& out);
    // Once a frame: switches the platform's text input on while a text field has the focus.
    void syncTextInput();

    // Window point -> logical screen point.
    Vec2 toLogical(float windowX, float windowY) const;
    bool inScreen(float windowX, float windowY) const;

    bool inBackground() const { return minimized_ || !focused_; }
    bool pressed() const { return pressed_; }

private:
    void updateBackground(Outcome& out);

    Engine& engine_;
    int windowWidth_ = 540;
    int windowHeight_ = 960;
    Letterbox box_ = Letterbox::fit({540, 960}, 540, 960);
    bool pressed_ = false;
    bool minimized_ = false;
    bool focused_ = true;
};

}  // namespace pawvilla
