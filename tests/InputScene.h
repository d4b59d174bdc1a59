#pragma once
// A small scene of rectangles placed by hand, and the window's input on it: the fixture of the
// tests of taps, keys and the focus.
#include <gtest/gtest.h>

#include "render/SceneRenderer.h"
#include "render/WindowInput.h"

namespace tf::test {

class InputSceneTest : public ::testing::Test {
protected:
    GameObject& Add(const char* name, Rect rect, GameObject* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent);
        o.SetRect(rect);
        return o;
    }
    // A button with a panel behind it, pressing nothing yet.
    Button& AddPanelButton(const char* name, Rect rect, GameObject* parent) {
        GameObject& o = Add(name, rect, parent);
        o.AddElement<Panel>();
        return o.AddElement<Button>();
    }

    Engine engine;
    SceneRenderer look;
    WindowInput input{engine, look};
};

}  // namespace tf::test
