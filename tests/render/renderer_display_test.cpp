/*
 * Draws through the process-wide ZoRenderer into one shared test window and reads pixels back to
 * check GL state, camera mapping, mesh drawing, texture drawing and frame copying. The
 * RendererDisplay fixture opens the window and initialises the renderer once per suite, keeping
 * the initialisation log, and clears the screen before each test. TextureFixture adds a small
 * known texture and an orthographic scale of 9 pixels per texel. Rectangle and InterfaceCamera
 * build the meshes and camera that most tests draw with. ReadPixel counts rows from the window's
 * bottom, ReadPixelTopDown from its top.
 */
#include "render/Zo3DTexture.h"
#include "render/ZoCamera.h"
#include "render/ZoImg.h"
#include "render/ZoMesh.h"
#include "render/ZoRenderer.h"

#include "support/GLTestWindow.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const zotest::Pixel kRed{255, 0, 0, 255};
const zotest::Pixel kGreen{0, 255, 0, 255};
const zotest::Pixel kBlack{0, 0, 0, 255};

// One window (and GL context) for the whole program: the renderer is a
// process-wide singleton bound to the context it was initialised in.
class RendererDisplay : public ::testing::Test {
protected:
    // Stdout is captured around Init so a test can check what it printed. Init runs only when the
    // window opened; otherwise initLog stays null and every SetUp stops on window->Ok().
    static void SetUpTestSuite() {
        window = new zotest::GLTestWindow(1024, 768);
        if (window->Ok()) {
            testing::internal::CaptureStdout();
            ZoRenderer::Instance()->Init();
            initLog = new std::string(testing::internal::GetCapturedStdout());
        }
    }
    static void TearDownTestSuite() {
        delete window;
        delete initLog;
        window = nullptr;
        initLog = nullptr;
    }
    void SetUp() override {
        // Asserting here stops each test when the suite-wide window failed to open and reports its
        // error.
        ASSERT_TRUE(window->Ok()) << window->Error();
        window->MakeCurrent();
        // Clearing before each test keeps earlier drawings out of the pixel counts.
        ZoRenderer::Instance()->ClearScreen();
    }

    static zotest::GLTestWindow* window;
    static std::string* initLog;
    ZoRenderer* renderer = ZoRenderer::Instance();
};

zotest::GLTestWindow* RendererDisplay::window = nullptr;
std::string* RendererDisplay::initLog = nullptr;

// A w x h rectangle at (x, y, z) in one vertex colour.
ZoMesh Rectangle(float x, float y, float w, float h, const ZoColor& colour, float z = 0) {
    ZoMesh mesh;
    // Four vertices and four indices, drawn as one triangle strip.
    mesh.SetConf(4, 4, ZoMesh::TRIANGLE_STRIP);
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // The strip order 0, 1, 3, 2 visits (0,0), (w,0), (0,h), (w,h), so the two triangles share the
    // diagonal and cover the rectangle.
    const uint16_t strip[4] = {0, 1, 3, 2};
    for (uint32_t i = 0; i < 4; ++i) {
        mesh.SetVertex(i, corners[i][0], corners[i][1], 0);
        // UVs span 0 to 1 across the rectangle; tests that draw a padded texture override them.
        mesh.SetUV(i, corners[i][0] / w, corners[i][1] / h);
        mesh.SetColor(i, colour);
        mesh.SetIndex(i, strip[i]);
    }
    mesh.SetPosition({x, y, z});
    return mesh;
}

void InterfaceCamera(ZoCamera& camera, float width, float height) {
    camera.SetOrthographic(-width / 2, width / 2, height / 2, -height / 2, -2048, 2048);
    camera.SetViewport(0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    camera.projectionType = ZoCamera::ORTHOGRAPHIC;
}

TEST_F(RendererDisplay, InitSetsTheDefaultStateAndLogsTheDriver) {
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_EQ(depthFunc, GL_LEQUAL);
    const std::string vendor = renderer->VendorName().CStr();
    EXPECT_EQ(vendor, window->Vendor());
    // rfind at position 0 checks that the vendor name is the first line of the log.
    EXPECT_EQ(initLog->rfind(vendor + "\n", 0), 0u) << *initLog;
    EXPECT_NE(initLog->find(std::string(renderer->RendererName().CStr()) + "\n"),
              std::string::npos);
    // Mesa offers the framebuffer-object extension in a compatibility context.
    EXPECT_NE(initLog->find("[ZoExtensions::LoadExtensions] GL_EXT_framebuffer_object loaded.\n"),
              std::string::npos);
    EXPECT_TRUE(renderer->extensions.FramebufferObjectsLoaded());
    EXPECT_NE(renderer->extensions.glGetFramebufferAttachmentParameterivEXT, nullptr);
}

TEST_F(RendererDisplay, ClearScreenUsesTheClearColour) {
    renderer->SetClearColor(ZoColor(0, 255, 0, 255));
    renderer->ClearScreen();
    EXPECT_EQ(window->ReadPixel(5, 5), kGreen);
    // ClearScreen must leave the matrix mode at MODELVIEW.
    EXPECT_EQ(renderer->matrixMode, ZoRenderer::MODELVIEW);
    // The clear colour is shared renderer state, so it goes back to black for later tests.
    renderer->SetClearColor(ZoColor(0, 0, 0, 255));
}

// With a 1024 x 768 interface camera the window centre shows world (0, 0)
// and the top-left corner world (-512, -384); y grows downwards.
TEST_F(RendererDisplay, InterfaceCameraMapsWorldToWindow) {
    ZoCamera camera;
    InterfaceCamera(camera, 1024, 768);
    camera.Apply();
    Rectangle(0, 0, 2, 2, ZoColor(255, 0, 0, 255)).Render();
    Rectangle(-512, -384, 2, 2, ZoColor(0, 255, 0, 255)).Render();
    Rectangle(100, 50, 2, 2, ZoColor(255, 0, 0, 255)).Render();

    // The 2 x 2 rectangle at world (0, 0) covers window pixels 512 to 513 on both axes, so (511,
    // 383) stays black. The rectangle at (100, 50) lands at (612, 434), and the two red rectangles
    // give 2 x 4 = 8 red pixels.
    EXPECT_EQ(window->ReadPixelTopDown(512, 384), kRed);
    EXPECT_EQ(window->ReadPixelTopDown(511, 383), kBlack);
    EXPECT_EQ(window->ReadPixelTopDown(0, 0), kGreen);
    EXPECT_EQ(window->ReadPixelTopDown(612, 434), kRed);
    EXPECT_EQ(window->CountPixels(kRed, 0, 0, 1024, 768), 8);
}

TEST_F(RendererDisplay, CameraOpacityAndPositionApply) {
    ZoCamera camera;
    InterfaceCamera(camera, 1024, 768);
    // Moving the camera 100 units right brings the rectangle at world x = 100 to the window
    // centre.
    camera.SetPosition({100, 0, 0});
    camera.SetOpacity(0.5f);
    camera.Apply();
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[3], 0.5f);
    Rectangle(100, 0, 2, 2, ZoColor(0, 255, 0, 255)).Render();
    EXPECT_EQ(window->ReadPixelTopDown(512, 384), kGreen);
}

// A mesh restores what it changes: client arrays off, texture environment
// back to GL_MODULATE, texturing off when it had no texture.
TEST_F(RendererDisplay, UntexturedMeshLeavesStateClean) {
    ZoCamera camera;
    InterfaceCamera(camera, 1024, 768);
    camera.Apply();
    ZoMesh mesh = Rectangle(0, 0, 4, 4, ZoColor(255, 0, 0, 255));
    // GL_REPLACE is set so the test can check that Render puts the environment back to
    // GL_MODULATE.
    mesh.SetTextureEnvMode(GL_REPLACE);
    mesh.Render();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(renderer->textureEnabled);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY})
        EXPECT_FALSE(glIsEnabled(array)) << array;
    GLint envMode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    EXPECT_EQ(envMode, GL_MODULATE);
    // The 4 x 4 rectangle covers pixels 512 to 515, so (514, 386) lies inside it.
    EXPECT_EQ(window->ReadPixelTopDown(514, 386), kRed);
}

TEST_F(RendererDisplay, MeshWithAnIndexPastItsVerticesIsNotDrawn) {
    ZoCamera camera;
    InterfaceCamera(camera, 1024, 768);
    camera.Apply();
    ZoMesh mesh = Rectangle(0, 0, 4, 4, ZoColor(255, 0, 0, 255));
    // 60000 is far past the four vertices, so Render must refuse the mesh.
    mesh.SetIndex(3, 60000);
    testing::internal::CaptureStdout();
    mesh.Render();
    mesh.Render();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(window->CountPixels(kRed, 0, 0, 1024, 768), 0);
    // Two renders produce one log line, so the message must not repeat on every draw.
    EXPECT_EQ(log, "[ZoMesh::Render] an index points past the 4 vertices; mesh not drawn.\n");
    // With a valid index again, the full 4 x 4 = 16 pixels are drawn.
    mesh.SetIndex(3, 2);
    mesh.Render();
    EXPECT_EQ(window->CountPixels(kRed, 0, 0, 1024, 768), 16);
}

// A point drawn through a perspective camera lands on the pixel Project
// answers (bottom-left origin, viewport at the window origin).
TEST_F(RendererDisplay, PerspectiveDrawingMatchesProject) {
    ZoCamera camera;
    camera.SetPerspective(70, 1024.0f / 768.0f, 1, 4096);
    camera.SetViewport(0, 0, 1024, 768);
    camera.projectionType = ZoCamera::PERSPECTIVE;
    camera.orientation = ZoQuaternion::FromAxisAngleDegrees({0, 1, 0}, 30);
    camera.Apply();

    const ZoVector3f32 points[] = {{-300, 0, -300}, {-250, 100, -500}, {0, -40, -200}};
    for (const ZoVector3f32& p : points) {
        window->Reset();
        camera.Apply();
        ZoMesh dot;
        dot.SetConf(1, 1, ZoMesh::POINTS);
        dot.SetVertex(0, p);
        dot.SetColor(0, ZoColor(255, 0, 0, 255));
        dot.SetIndex(0, 0);
        // A 3-pixel point still covers the truncated projected position when Project's answer lies
        // near a pixel edge. The size goes back to 1 afterwards because GL point size is shared
        // state.
        glPointSize(3);
        dot.Render();
        glPointSize(1);
        const ZoVector3f32 w = camera.Project(p);
        // Keeping x between 2 and 1021 keeps the whole 3-pixel point inside the 1024-pixel-wide
        // window.
        ASSERT_GT(w.x, 2);
        ASSERT_LT(w.x, 1021);
        EXPECT_EQ(window->ReadPixel(static_cast<int>(w.x), static_cast<int>(w.y)), kRed)
            << p.x << ", " << p.y << ", " << p.z << " -> " << w.x << ", " << w.y;
        EXPECT_GT(window->CountPixels(kRed, 0, 0, 1024, 768), 0);
    }
}

class TextureFixture : public RendererDisplay {
protected:
    // A 6 x 3 RGB picture (an 8 x 8 texture): texel (c, r), r counted from
    // the bottom row, has the colour (40c, 80r, 200).
    void SetUp() override {
        RendererDisplay::SetUp();
        ZoImg* image = new ZoImg();
        // hold's reference lasts only until SetUp ends; the texture is loaded from the picture
        // before then.
        ZoIntrusivePtr<ZoImg> hold(image);
        ASSERT_TRUE(image->Create(ZoPixelFormat::RGB8, 6, 3));
        for (uint32_t r = 0; r < 3; ++r) {
            for (uint32_t c = 0; c < 6; ++c) {
                // Rows are written bottom first at three bytes per pixel, so texel (c, r) starts
                // at byte (r * 6 + c) * 3.
                uint8_t* at = image->Data() + (r * 6 + c) * 3;
                at[0] = static_cast<uint8_t>(40 * c);
                at[1] = static_cast<uint8_t>(80 * r);
                at[2] = 200;
            }
        }
        texture = new Zo3DTexture();
        ASSERT_TRUE(texture->LoadFromImg(image));
        // y up, one texel = 9 x 9 pixels, so pixel 9c + 4 samples the centre of texel c.
        renderer->SetOrthographic(0, 1024, 0, 768, -1, 1);
        // Depth testing is off while textures are drawn, and TearDown turns it back on because the
        // renderer singleton carries its state into later tests.
        renderer->DisableZBuffer();
        renderer->Scale(9, 9, 1);
    }
    void TearDown() override { renderer->EnableZBuffer(); }

    static zotest::Pixel Texel(int c, int r) {
        return {static_cast<uint8_t>(40 * c), static_cast<uint8_t>(80 * r), 200, 255};
    }

    ZoIntrusivePtr<Zo3DTexture> texture;
};

TEST_F(TextureFixture, DrawTextureShowsThePictureUprightAndCropped) {
    // A zero source size draws the whole 6 x 3 picture at the origin, and texturing must be off
    // afterwards.
    renderer->DrawTexture(texture.Get(), {0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(renderer->textureEnabled);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c)
            EXPECT_TRUE(window->ReadPixel(9 * c + 4, 9 * r + 4).Near(Texel(c, r), 1))
                << c << r << " " << window->ReadPixel(9 * c + 4, 9 * r + 4).ToString();
    }
    // Nothing of the padding is drawn.
    EXPECT_EQ(window->ReadPixel(9 * 6 + 4, 4), kBlack);
    // Pixel 31 lies in row 3, the first padding row above the three picture rows.
    EXPECT_EQ(window->ReadPixel(4, 9 * 3 + 4), kBlack);
}

TEST_F(TextureFixture, DrawTextureOfASourceRectangle) {
    // Source corner (2, 1) with size 3 x 2 draws picture columns 2 to 4 and rows 1 to 2 at the
    // origin, so drawn texel (c, r) shows picture texel (c + 2, r + 1).
    renderer->DrawTexture(texture.Get(), {2, 1, 0}, {3, 2, 0});
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(window->ReadPixel(9 * c + 4, 9 * r + 4).Near(Texel(c + 2, r + 1), 1))
                << c << r << " " << window->ReadPixel(9 * c + 4, 9 * r + 4).ToString();
        }
    }
    // Pixel 31 lies in drawn column 3, just past the three columns taken from the source.
    EXPECT_EQ(window->ReadPixel(9 * 3 + 4, 4), kBlack);
}

TEST_F(TextureFixture, TexturedMeshBindsAndReleases) {
    const uint32_t before = texture->refcount;
    {
        ZoMesh mesh = Rectangle(0, 0, 6, 3, ZoColor(255, 255, 255, 255));
        // UVs reach only UsedU and UsedV, so the rectangle shows the picture and not the texture's
        // padding.
        mesh.SetUV(1, texture->UsedU(), 0);
        mesh.SetUV(2, texture->UsedU(), texture->UsedV());
        mesh.SetUV(3, 0, texture->UsedV());
        mesh.SetTexture(texture.Get());
        // Setting the same texture twice must add only one reference. The copy adds a second, and
        // SetTexture(nullptr) and the end of the scope release them.
        mesh.SetTexture(texture.Get());
        EXPECT_EQ(texture->refcount, before + 1);
        ZoMesh copy(mesh);
        EXPECT_EQ(texture->refcount, before + 2);
        copy.Render();
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(renderer->textureEnabled);
        // Texel (5, 2) is the picture's top-right texel, drawn at pixel (49, 22) by the 9-pixel
        // scale.
        EXPECT_TRUE(window->ReadPixel(9 * 5 + 4, 9 * 2 + 4).Near(Texel(5, 2), 1));
        mesh.SetTexture(nullptr);
        EXPECT_EQ(texture->refcount, before + 1);
    }
    EXPECT_EQ(texture->refcount, before);
}

// A strip with per-vertex colours and normals, untextured: drawn in its
// colours, every client array off again.
TEST_F(RendererDisplay, IndexedStripDrawsItsArraysAndDisablesThem) {
    renderer->SetOrthographic(0, 1024, 0, 768, -1, 1);
    const float positions[] = {0, 0, 0, 8, 0, 0, 8, 8, 0, 0, 8, 0};
    const float uvs[] = {0, 0, 1, 0, 1, 1, 0, 1};
    // A signed-byte normal of 127 points along +z.
    const int8_t normals[] = {0, 0, 127, 0, 0, 127, 0, 0, 127, 0, 0, 127};
    const uint8_t colours[] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const uint16_t indices[] = {0, 1, 3, 2};
    ZoStripArrays strip;
    strip.positions = positions;
    strip.texCoords = uvs;
    strip.normals = normals;
    strip.colors = colours;
    strip.indices = indices;
    strip.indexCount = 4;
    renderer->DrawIndexedStrip(strip);
    // The 8 x 8 square fills exactly 64 pixels.
    EXPECT_EQ(window->CountPixels(kRed, 0, 0, 1024, 768), 64);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY})
        EXPECT_FALSE(glIsEnabled(array)) << array;
}

// What the frame shows in the viewport, copied and drawn back elsewhere.
TEST_F(TextureFixture, FrameCopiedToATextureDrawsBack) {
    renderer->DrawTexture(texture.Get(), {0, 0, 0}, {0, 0, 0});
    ZoViewportRect corner;
    corner.width = 54; // the 6 x 3 texels at 9 pixels each
    corner.height = 27;
    ZoIntrusivePtr<Zo3DTexture> copy(new Zo3DTexture());
    // The corner rectangle starts at the window origin, where DrawTexture put the picture.
    ASSERT_TRUE(renderer->CopyFrameToTexture(corner, *copy));
    EXPECT_EQ(copy->width, 54u);
    // The window goes back to black before the copy is drawn, so only the copy can show the texel
    // colours.
    window->Reset(0, 0, 0, 1);
    renderer->SetOrthographic(0, 1024, 0, 768, -1, 1);
    renderer->Translate(100, 100, 0);
    renderer->DrawTexture(copy.Get(), {0, 0, 0}, {0, 0, 0});
    // After the translation by 100, texel (5, 2) of the copy appears at pixel (149, 122) and texel
    // (0, 0) at (104, 104).
    EXPECT_TRUE(window->ReadPixel(100 + 9 * 5 + 4, 100 + 9 * 2 + 4).Near(Texel(5, 2), 1));
    EXPECT_TRUE(window->ReadPixel(100 + 4, 100 + 4).Near(Texel(0, 0), 1));

    // Viewport reports the whole 1024 x 768 window.
    const ZoViewportRect whole = renderer->Viewport();
    EXPECT_EQ(whole.width, 1024);
    EXPECT_EQ(whole.height, 768);
    // A default, empty rectangle cannot be copied, so the call returns false.
    EXPECT_FALSE(renderer->CopyFrameToTexture(ZoViewportRect(), *copy));
}

TEST(OpenGLExtensions, WithoutTheExtensionEverySlotStaysNull) {
    ZoOpenGLExtensions extensions;
    // A null list, an empty list, a longer name that only starts with the wanted one, and a
    // different framebuffer extension must all fail.
    for (const char* list :
         {static_cast<const char*>(nullptr), "", "GL_ARB_multitexture GL_EXT_framebuffer_object_x",
          "GL_EXT_framebuffer_blit"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(extensions.LoadExtensionsFrom(list));
        // Each failure prints the same single line and leaves every function pointer null.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "[ZoExtensions::LoadExtensions] GL_EXT_framebuffer_object failed.\n");
        EXPECT_FALSE(extensions.FramebufferObjectsLoaded());
        EXPECT_EQ(extensions.glIsRenderbufferEXT, nullptr);
        EXPECT_EQ(extensions.glGetFramebufferAttachmentParameterivEXT, nullptr);
    }
    // HasExtension must find a whole name in the middle of a space-separated list.
    EXPECT_TRUE(ZoOpenGLExtensions::HasExtension("A GL_EXT_framebuffer_object B",
                                                 "GL_EXT_framebuffer_object"));
}

} // namespace
