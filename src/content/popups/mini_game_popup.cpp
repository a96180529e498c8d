/*
 * Builds the mini-game menu: a two-column grid of picture tiles, each handed to the manager as the
 * button of one game. The tiles get no press handler here; the manager holds them by field, so a
 * new game needs both a field there and a tile here.
 */
#include "content/kit/kit.h"
#include "content/popups/home_popups.h"
#include "engine/gui/mask.h"
#include "game/popups/popup_select_mini_game_manager.h"

namespace bonko {
namespace {

// Two tiles and their gap make a row of 2 * 444 + 24 = 912, inside the popup's width of 1008.
const Vec2 kTileSize{444, 400};
constexpr float kTileGap = 24;
/// The coloured foot of a tile, which carries its title.
constexpr float kCaptionHeight = 88;
/// The picture ends under the middle of the frame's stroke.
constexpr float kFrameInset = 4;
constexpr float kFrameRadius = 42;

kit::ButtonView Tile(Object& grid, std::string name, std::string_view title, std::string_view picture, kit::Tone tone)
{
    const auto tile = kit::Pressable(grid, std::move(name));
    const auto face = kit::Picture(tile.content(), "face", fmt::format("kit/button_{}", kit::NameOf(tone))).Fill();

    // In a tile of 400 this leaves 400 - 88 = 312 for the picture.
    const auto screen = kit::Box(face, "screen").Fill({.bottom = kCaptionHeight});
    // The mask goes on this inner box, not on the screen, so it rounds the picture's corners
    // without clipping the frame. The frame is added after it and so covers the picture's cut
    // edge.
    Object& cut = kit::Box(screen, "cut").Fill(kFrameInset);
    cut.Add<Mask>().cornerRadius = kFrameRadius;
    kit::Picture(cut, "picture", fmt::format("pictures/modes/{}", picture)).Fill();
    kit::Picture(screen, "frame", "kit/frame").Fill();

    kit::Title(face, "label", title, 54).Size(kTileSize.x - 44, 72).At(kit::Bottom, {0, 19});
    return tile;
}

}

void BuildMiniGamePopup(Object& root)
{
    using enum kit::Tone;
    const auto popup = kit::Popup(root, "Mini-games", {.width = 1008});
    const auto grid = kit::Grid(popup.content, "tiles", 2, kTileSize, kTileGap);

    auto& games = root.Add<PopupSelectMiniGameManager>();
    games.window = popup.window;
    games.buttonPlay_BoatRace = Tile(grid, "buttonPlay_BoatRace", "Rocket Race", "rocket_race", Coral);
    games.buttonPlay_FlappyBird = Tile(grid, "buttonPlay_FlappyBird", "Flappy Flight", "flappy_flight", Sky);
    games.buttonPlay_SquidGame_GreenRedLight =
        Tile(grid, "buttonPlay_SquidGame_GreenRedLight", "Green Light, Red Light", "green_red_light", Mint);
    games.buttonPlay_TubeRace = Tile(grid, "buttonPlay_TubeRace", "Tube Race", "tube_race", Sun);
    games.buttonPlay_LazyJump = Tile(grid, "buttonPlay_LazyJump", "Lazy Jump", "lazy_jump", Sky);
    games.buttonPlay_HideAndSeek = Tile(grid, "buttonPlay_HideAndSeek", "Hide and Seek", "hide_and_seek", Grape);
}

}
