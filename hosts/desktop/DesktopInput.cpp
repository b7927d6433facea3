/*
 * Turns SDL events into calls on the engine and the focused text field, and tells the caller what
 * happened through the flags of an Outcome. The flags are only set here, not cleared, so one
 * Outcome can gather several events. Mouse positions go from window points to drawable pixels and
 * then through the letterbox, so setGeometry has to be given the new sizes after a resize. Press,
 * minimised and focus state lasts between events: it decides which motions and releases count and
 * when the engine pauses or resumes.
 */
#include "hosts/desktop/DesktopInput.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/TextField.h"

namespace pawvilla {

void DesktopInput::setGeometry(int windowWidth, int windowHeight, const Letterbox& box) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    box_ = box;
}

// Goes by way of pixels because the letterbox is measured in the drawable's pixels, which on a
// HiDPI display can outnumber the window's points.
Vec2 DesktopInput::toLogical(float x, float y) const {
    return box_.toLogical(
        windowToPixels({x, y}, windowWidth_, windowHeight_, box_.pixelWidth, box_.pixelHeight));
}

bool DesktopInput::inScreen(float x, float y) const {
    return box_.inContent(
        windowToPixels({x, y}, windowWidth_, windowHeight_, box_.pixelWidth, box_.pixelHeight));
}

// Compares the wanted state with the engine's own, so overlapping causes pause it once. Focus lost
// pauses; a minimise after that changes nothing; a restore clears minimized_ but focused_ is still
// false, so the game stays paused until the focus comes back. The flags in out are set only on a
// real change.
void DesktopInput::updateBackground(Outcome& out) {
    bool was = engine_.isPaused();
    bool now = inBackground();
    if (now && !was) {
        engine_.pause();
        out.paused = true;
    } else if (!now && was) {
        engine_.resume();
        out.resumed = true;
    }
}

void DesktopInput::syncTextInput() {
    // The input method (and its candidate window) is on only while a text field has the focus.
    const bool wanted = TextField::focused() != nullptr;
    // SDL is called only when its state differs from the wanted one, so running this every frame
    // does not keep restarting text input.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& e, Outcome& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.quit = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    updateBackground(out);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // The place to remember changes with the state, also when no move is told.
                    out.moved = true;
                    [[fallthrough]];
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    updateBackground(out);
                    out.redraw = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    updateBackground(out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    updateBackground(out);
                    out.redraw = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    out.resized = true;
                    out.redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.redraw = true;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    out.moved = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press that is refused here or just below leaves pressed_ false, so its motions and
            // its release are ignored too and the engine gets no pointerUp without a pointerDown.
            if (e.button.button != SDL_BUTTON_LEFT || inBackground()) break;
            // A press on the bars beside the picture is not on the game.
            if (!inScreen(float(e.button.x), float(e.button.y))) break;
            pressed_ = true;
            engine_.pointerDown(toLogical(float(e.button.x), float(e.button.y)));
            out.input = true;
            break;
        case SDL_MOUSEMOTION:
            // Plain hovering is not input: without a press the Outcome stays untouched, so the
            // event does not count as urgent.
            if (!pressed_) break;
            engine_.pointerMove(
                box_.toLogicalClamped(windowToPixels({float(e.motion.x), float(e.motion.y)}, windowWidth_,
                                                     windowHeight_, box_.pixelWidth, box_.pixelHeight)));
            out.input = true;
            break;
        case SDL_MOUSEBUTTONUP:
            // The background is not checked here, unlike for a press: a button held while the
            // window loses focus still gets its pointerUp, and pressed_ does not stay set.
            if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            // A finger that leaves the screen is lifted at its edge.
            engine_.pointerUp(
                box_.toLogicalClamped(windowToPixels({float(e.button.x), float(e.button.y)}, windowWidth_,
                                                     windowHeight_, box_.pixelWidth, box_.pixelHeight)));
            out.input = true;
            break;
        case SDL_MOUSEWHEEL: {
            if (inBackground()) break;
            float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
            // SDL reports a flipped direction with the signs reversed, so both axes are turned
            // back before the engine sees them.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            if (!inScreen(float(e.wheel.mouseX), float(e.wheel.mouseY))) break;
            engine_.wheel(toLogical(float(e.wheel.mouseX), float(e.wheel.mouseY)), {dx, dy});
            out.input = true;
            break;
        }
        case SDL_TEXTINPUT:
            if (TextField* field = TextField::focused()) {
                field->insert(e.text.text);
                out.input = true;
            }
            break;
        case SDL_TEXTEDITING:
            if (TextField* field = TextField::focused()) {
                field->setComposition(e.edit.text);
                out.input = true;
            }
            break;
        case SDL_TEXTEDITING_EXT:
            // A composition longer than the plain event holds (a long Japanese phrase).
            if (TextField* field = TextField::focused()) {
                field->setComposition(e.editExt.text ? e.editExt.text : "");
                out.input = true;
            }
            // The text of this event is allocated by SDL and belongs to the receiver. It is freed
            // outside the condition, so it does not leak when no field has the focus.
            SDL_free(e.editExt.text);
            break;
        case SDL_KEYDOWN:
            if (TextField* field = TextField::focused()) {
                const SDL_Keycode key = e.key.keysym.sym;
                // Backspace comes before the repeat check below, so holding it goes on deleting,
                // while a held Enter submits once. Keys not taken here go on to the code below, so
                // Escape still acts as the back key while a field has the focus.
                if (key == SDLK_BACKSPACE) {
                    field->backspace();
                    out.input = true;
                    break;
                }
                if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !e.key.repeat) {
                    field->submit();
                    out.input = true;
                    break;
                }
            }
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                engine_.backKey();
                out.input = true;
            }
            break;
        default:
            break;
    }
}

}  // namespace pawvilla
