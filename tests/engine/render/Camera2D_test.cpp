/*
 * Checks the camera's mapping between world units and screen pixels. The first test sets the
 * viewport before reading the extents, since the visible width follows from its aspect ratio, then
 * compares corners, round trips and the visible rectangle. The second pins the default camera and
 * the y direction.
 */
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

using namespace engine;

struct CameraCase {
    Vec2F position;
    float orthographicSize;
    SizeI viewport;
};

TEST(Camera2D, WorldAndScreenRoundTripAndMatchTheVisibleArea) {
    const CameraCase cases[] = {
        {{0, 0}, 4.8f, {540, 960}}, {{3, -7}, 4.8f, {540, 960}}, {{0, 0}, 10, {1080, 1920}},
        {{-2.5f, 12}, 2, {960, 540}}, {{100, 100}, 0.5f, {333, 777}},
    };
    for (const CameraCase& c : cases) {
        Camera2D camera(c.position, c.orthographicSize);
        camera.SetViewportSize(c.viewport);
        const Vec2F half = camera.VisibleHalfExtents();
        EXPECT_FLOAT_EQ(half.y, c.orthographicSize);
        EXPECT_FLOAT_EQ(half.x, c.orthographicSize * static_cast<float>(c.viewport.w) / static_cast<float>(c.viewport.h));
        // The camera's position is the screen centre; the top-left corner is (-half.x, +half.y) from it.
        const Vec2F centre = camera.WorldToScreen(c.position);
        EXPECT_NEAR(centre.x, c.viewport.w / 2.0f, 1e-3f);
        EXPECT_NEAR(centre.y, c.viewport.h / 2.0f, 1e-3f);
        const Vec2F topLeft = camera.WorldToScreen({c.position.x - half.x, c.position.y + half.y});
        EXPECT_NEAR(topLeft.x, 0.0f, 1e-2f);
        EXPECT_NEAR(topLeft.y, 0.0f, 1e-2f);
        for (Vec2F screen : {Vec2F{0, 0}, Vec2F{17, 940}, Vec2F{270.5f, 3}, Vec2F{-40, 2000}}) {
            // Points outside the viewport must survive too, so neither conversion may clamp. The
            // tolerance covers float rounding: at position 100 with 777 pixels per unit, one float
            // step is about 0.006 pixels.
            const Vec2F back = camera.WorldToScreen(camera.ScreenToWorld(screen));
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
        const RectF visible = camera.VisibleWorldRect();
        EXPECT_NEAR(visible.x, c.position.x - half.x, 1e-4f);
        EXPECT_NEAR(visible.h, 2 * half.y, 1e-4f);
    }
}

TEST(Camera2D, WorldIsYUpAndTheDefaultShows100PixelsPerUnit) {
    Camera2D camera;
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    const Vec2F up = camera.WorldToScreen({1, 1});
    // The expected values imply a default screen centre of (270, 480): one unit right adds 100
    // pixels to x, one unit up takes 100 from y.
    EXPECT_FLOAT_EQ(up.x, 370.0f);
    EXPECT_FLOAT_EQ(up.y, 380.0f);  // higher in the world is higher on screen
    camera.SetOrthographicSize(9.6f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 50.0f);
}
