#pragma once

#include "ui/window/toasts/toast.h"

namespace bonko {
class RectTransform;
}

namespace bonko::inline Vorlan::inline ToastSystem {

/// Shows a message at a point on the screen, from where it floats up.
class ToastFlyUp : public Toast {
public:
    struct Message : ToastMessage {
        /// In world space, on the toast canvas.
        Vec3 position{0};
    };
    static constexpr std::string_view kName = "Toast FlyUp";

    /// On only while a message shows.
    Ref<RectTransform> m_canvas;
    Ref<Object> m_container;
    /// Has a `ToastFace` at its root, and starts inactive.
    Prefab<Window> m_messageModel;
    /// In canvas units.
    float m_flyDistance = 50;

    static Ref<ToastFlyUp> Instance();
    static Message CreateMessage(bool showBG = true);
    /// `target` is an interface object, on any canvas.
    static Message CreateMessage(const Object& target, bool showBG = true);
    static void Show(const Message& message);
    static void Show(std::string text, const Object& target);

    /// The world point that lies in `toCanvas` as `worldPoint` lies in `fromCanvas`, measured from their centres.
    static Vec3 TransformCanvasPoint(const RectTransform& fromCanvas, const RectTransform& toCanvas, Vec3 worldPoint);
    /// From the canvas of an interface object to the toast canvas, which it switches on so that it fits the screen.
    static Vec3 TransformCanvasPoint(const Object& target);

private:
    void OnCreate() override;
    void Add(const Message& message);
    void Remove(Object& view);

    int showingCount = 0;
};

}
