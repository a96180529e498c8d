/*
 * Renders a subject offscreen into a list of bitmaps and pastes them onto one sheet.
 * `ShootSubject` chooses a route by the options and by what the subject's name loads as; the
 * routes differ in how they place the subject, let time pass and aim the camera, but all take
 * their pictures through `Shoot`, which appends to a shared list. Screen size, environment and
 * scene are global state, so the order of steps within a route matters. `Tile` lays out the
 * result.
 */
#include "view/contact_sheet.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_batch.h"
#include "ui/window/window.h"

namespace bonko {
namespace {

constexpr IVec2 kModelPicture{420, 560};
constexpr IVec2 kFolderPicture{270, 360};
constexpr IVec2 kStripPicture{208, 280};
/// What a strip shows: room for a doll to jump and fall in.
constexpr Vec3 kStripLow{-1, 0, -0.3f};
constexpr Vec3 kStripHigh{1, 2.5f, 0.3f};
/// The widest screen, the usual one and the narrowest.
constexpr IVec2 kScreens[] = {{720, 960}, {540, 960}, {412, 960}};
// Holds a usual set in one row: four model pictures take 4 * 420 + 3 * 4 = 1692, eight strip
// pictures 8 * 208 + 7 * 4 = 1692, and the three screens 1680.
constexpr int kSheetWidth = 1700;
constexpr int kGap = 4;
constexpr const char* kEmptyScene = "studio";
constexpr float kFolderYaw = 25;
// Lets the framed box reach 1 / 1.12, about 89 %, of the way from the picture's centre to its
// edge.
constexpr float kMargin = 1.12f;
constexpr double kFrameSeconds = 1.0 / 60;

/// The box around the parts that show, or around those within one named part.
Box BoundsOf(Object& root, const std::string& focus)
{
    const Object& within = focus.empty() ? root : root.Descendant(focus);
    Box box;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->object().IsWithin(within)) {
            // These bounds are in world space already, hence the identity.
            box.Include(renderer->bounds(), Mat4(1));
            continue;
        }
        // A skinned mesh can hang outside the named part while some of its bones lie within it, so
        // those bones' boxes are gathered one by one, each carried through `fromMesh` and the
        // bone's present pose.
        for (std::size_t i = 0; i < renderer->bones.size(); ++i) {
            const MeshRenderer::Bone& bone = renderer->bones[i];
            if (bone.object && bone.object->activeInHierarchy() && bone.object->IsWithin(within))
                box.Include(renderer->mesh->boneBounds()[i], bone.object->worldMatrix() * bone.fromMesh);
        }
    }
    return box;
}

/// Backs the camera away along its axis until the whole box is in sight.
void Frame(Camera& camera, const Box& box)
{
    Object& rig = camera.object();
    // Half the visible width and height at distance 1, less the margin. A field of view of 28
    // degrees and an aspect of 0.75 give tan(14°) = 0.249 and slopes of 0.167 and 0.223.
    const Vec2 slope = std::tan(camera.fieldOfView * kDegToRad / 2) * Vec2(camera.aspect(), 1) / kMargin;
    float distance = 0.1f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 point = rig.InverseTransformDirection(side * box.size());
        // A corner at depth `distance + z` is in sight while |x| and |y| stay within slope times
        // depth; solved for the distance. One that is 1 up and 0.5 nearer the camera needs 1 /
        // 0.223 + 0.5, about 4.98. The farthest demand wins.
        distance = std::max({distance, std::abs(point.x) / slope.x - point.z, std::abs(point.y) / slope.y - point.z});
    }
    rig.SetPosition(box.center() - rig.forward() * distance);
    // Clip planes and outlines scale with the distance, so tiny and huge subjects are treated
    // alike.
    camera.nearClipPlane = distance / 20;
    camera.farClipPlane = distance * 20;
    Environment::Current().outlineDistance = distance * 2;
}

class Studio {
public:
    explicit Studio(const ViewOptions& options) : options(options) { renderer.enabled = false; }

    std::vector<Bitmap> ShootSubject()
    {
        const std::string& subject = options.subject;
        // A clip takes precedence over what the subject is. The folder comes last because it is
        // the fallback for a name that nothing else claims; if it yields no picture, the throw
        // below reports it.
        if (!options.clip.empty())
            ShootClip();
        else if (Resources::Load<ParticleEffect>(subject))
            ShootEffect();
        else if (Resources::Load<Model>(subject))
            ShootObject(PlaceSubject(subject));
        else if (const Prefab<> prefab = LoadPrefab(subject))
            ShootPrefab(prefab);
        else if (Scenes::Exists(subject))
            ShootScene();
        else
            ShootFolder();
        if (pictures.empty())
            throw std::runtime_error(
                fmt::format("\"{}\" is no usable model, folder, effect, prefab or scene", subject));
        // A member is not moved from on return unless asked. The list is spent afterwards, so a
        // studio serves one subject.
        return std::move(pictures);
    }

private:
    Object& PlaceSubject(const std::string& path) const
    {
        Object& root = Object::Create(path);
        AttachModel(root, *Model::Get(path, options.recolor));
        return root;
    }

    void Run() const
    {
        // Both ends count: half a second runs frames 0 to 30, and zero seconds still runs one.
        for (int frame = 0; frame <= RoundToInt(options.seconds / float(kFrameSeconds)); ++frame)
            RunFrame(kFrameSeconds);
    }

    void Shoot(std::string_view caption)
    {
        pictures.push_back(renderer.Screenshot());
        // Read after the screenshot, so that the figures belong to the picture just taken.
        fmt::print("{}: {} draw calls, {} triangles\n", caption, renderer.stats().drawCalls,
                   renderer.stats().triangles);
    }

    Camera& SetStage() const
    {
        Environment::Current().sky = {Color::Hex(0xBDE6FF), Color::Hex(0xEAF6FF), Color::Hex(0xFFF6E3), true};
        Camera& camera = Object::Create("camera").Add<Camera>();
        camera.fieldOfView = options.fieldOfView;
        return camera;
    }

    /// Pictures at even steps from now to `seconds` on, all from one place.
    void ShootStrip(float seconds)
    {
        // The size comes before `Frame`, which reads the camera's aspect.
        Screen::SetWindowSize(options.size.value_or(kStripPicture));
        Camera& camera = SetStage();
        // The camera looks back at the subject from where it stands, so yaw 0 means a turn of 180
        // degrees.
        camera.object().SetEulerAngles({options.pitch, 180 + (options.yaws.empty() ? kFolderYaw : options.yaws[0]), 0});
        Frame(camera, {kStripLow, kStripHigh});

        // The first picture is at 0 and the last at `seconds`, so there is one step fewer than
        // pictures, and `frames` must be at least 2. With 8 pictures over 0.5 s a step is 0.071 s,
        // cut into 5 substeps of 14 ms so that none exceeds a usual frame.
        const double step = seconds / float(options.frames - 1);
        const int substeps = std::max(1, CeilToInt(float(step / kFrameSeconds)));
        // Runs the subject's first frame without letting time pass, ahead of the picture at 0.
        RunFrame(0);
        for (int picture = 0; picture < options.frames; ++picture) {
            Shoot(fmt::format("{:.2f} s", picture * step));
            for (int substep = 0; substep < substeps; ++substep)
                RunFrame(step / substeps);
        }
    }

    // Plays the clip through a controller of one layer and one state. A loop of one second in 8
    // pictures is shown over 0.875 s, in steps of 0.125 s.
    void ShootClip()
    {
        const auto clip = Resources::Require<AnimationClip>(options.clip);
        auto controller = std::make_shared<AnimatorController>();
        controller->layers.emplace_back().states.emplace_back().clip = clip;
        PlaceSubject(options.subject).Add<Animator>(controller);
        // A loop's end would only repeat its start.
        ShootStrip(clip->seconds * (clip->loop ? 1 - 1.0f / float(options.frames) : 1));
    }

    void ShootEffect()
    {
        Object& root = Object::Create(options.subject);
        // Lifts the effect off the bottom of the strip's box, which starts at height 0.
        root.SetPosition(kUp);
        AttachEffect(root, options.subject, true);
        ShootStrip(options.seconds);
    }

    void ShowAndHideParts(Object& root) const
    {
        // Showing goes first, so a part named in both lists ends up hidden.
        for (const std::string& name : options.show)
            root.Descendant(name).SetActive(true);
        for (const std::string& name : options.hide)
            root.Descendant(name).SetActive(false);
    }

    void ShootObject(Object& root, IVec2 usualSize = kModelPicture,
                     const std::vector<float>& usualYaws = {0, 40, 90, 180})
    {
        // Must precede the framing, which measures the parts that show.
        ShowAndHideParts(root);
        Camera& camera = SetStage();

        Screen::SetWindowSize(options.size.value_or(options.eye ? Screen::kDefaultWindowSize : usualSize));
        if (options.eye) {
            camera.object().SetPosition(*options.eye);
            camera.object().LookAt(options.target);
            Shoot(root.name);
        } else {
            ShootAround(root, camera, options.yaws.empty() ? usualYaws : options.yaws);
        }
        // Gone at once, so that the next model of a folder does not share its picture with this
        // one or find a second camera.
        DestroyNow(camera.object());
        DestroyNow(root);
    }

    void ShootAround(Object& root, Camera& camera, const std::vector<float>& yaws)
    {
        // Measured once for all yaws; the distance is still worked out anew for each.
        const Box box = BoundsOf(root, options.focus);
        for (const float yaw : yaws) {
            camera.object().SetEulerAngles({options.pitch, 180 + yaw, 0});
            Frame(camera, box);
            Shoot(fmt::format("{} ({:.2f} x {:.2f} x {:.2f}) at yaw {}", root.name, box.size().x, box.size().y,
                              box.size().z, yaw));
        }
    }

    void ShootFolder()
    {
        for (const std::string& path : Resources::Paths<Model>(options.subject)) {
            // A model that does not load is passed over, and the rest of the folder is still
            // drawn.
            if (Resources::Load<Model>(path))
                ShootObject(PlaceSubject(path), kFolderPicture, {kFolderYaw});
        }
    }

    void ShootPrefab(const Prefab<>& prefab)
    {
        // Loading a scene, even an empty one, runs the start-up hooks that prefabs rely on.
        Scenes::Register(kEmptyScene, [](Scene&) {});
        Scenes::Load(kEmptyScene);
        RunFrame(kFrameSeconds);

        Object& canvas = Object::Create("canvas");
        canvas.Add<Canvas>();
        // Switches the copy on whatever state the prefab holds, and hangs a piece of interface
        // that has no canvas of its own under the one made above.
        const auto bringOnStage = [&](Object& copy) {
            copy.SetActive(true);
            if (copy.Get<RectTransform>() && !copy.Get<Canvas>())
                copy.SetParent(canvas, Keep::LocalPose);
        };
        const Ref<Object> root = Instantiate(prefab, {.edit = bringOnStage});
        if (const Ref<Window> window = root->Get<Window>()) {
            // A window closes itself on its first frame.
            RunFrame(kFrameSeconds);
            window->Open();
        }
        Run();
        // A `RectTransform` on the root marks interface, drawn at whole screen sizes; anything
        // else is walked around like a model.
        if (root->Get<RectTransform>())
            ShootInterface(*root);
        else
            ShootObject(*root);
    }

    void ShootInterface(Object& root)
    {
        ShowAndHideParts(root);
        SetStage();
        for (const IVec2 size :
             options.size ? std::span<const IVec2>(&*options.size, 1) : std::span<const IVec2>(kScreens)) {
            Screen::SetWindowSize(size);
            // Gives the interface a frame at the new size before its picture is taken.
            RunFrame(kFrameSeconds);
            Shoot(fmt::format("{} at {}x{}", root.name, size.x, size.y));
        }
    }

    void ShootScene()
    {
        // Set before loading, so the scene starts at its final size. No stage is added here: the
        // scene has to bring its own camera and sky.
        Screen::SetWindowSize(options.size.value_or(Screen::kDefaultWindowSize));
        Scenes::Load(options.subject);
        Run();
        Shoot(options.subject);
    }

    // A reference, so the options must outlive the studio. The renderer is built on the display
    // and must stay declared after it.
    const ViewOptions& options;
    Display display{{.offscreen = true}};
    Renderer renderer{display};
    std::vector<Bitmap> pictures;
};

Bitmap Tile(const std::vector<Bitmap>& pictures)
{
    std::vector<IVec2> corners;
    IVec2 next(0), extent(0);
    for (const Bitmap& picture : pictures) {
        // Starts a new row below the tallest picture so far: a seventh folder picture would span
        // 1644 to 1914, so it goes to (0, 364). One wider than the sheet stays at the start of its
        // row, as `next.x` is 0 there.
        if (next.x > 0 && next.x + picture.width > kSheetWidth)
            next = {0, extent.y + kGap};
        corners.push_back(next);
        extent = glm::max(extent, next + IVec2(picture.width, picture.height));
        next.x += picture.width + kGap;
    }

    // The size is known only once all corners are placed, hence the second pass. The fill shows in
    // the gaps.
    Bitmap sheet(extent.x, extent.y, ToRgba8(kInk));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        sheet.Paste(pictures[i], corners[i].x, corners[i].y);
    return sheet;
}

}

Bitmap MakeContactSheet(const ViewOptions& options)
{
    return Tile(Studio(options).ShootSubject());
}

}
