#pragma once

#include "platform/Color.h"
#include "platform/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

// What the scene looks like this frame, in canvas units, independent of any
// back end: filled quads (optionally with rounded corners), sprites, and text
// runs (one line each), each with the clip rectangle it is cut to. Alpha is
// already multiplied in.
enum class DrawKind : std::uint8_t { Quad, Sprite, Text };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    Rect rect; // canvas units; for text, the line's box
    Color color;
    float cornerRadius = 0.0f;       // quads, canvas units
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f}; // sprites: the part of the picture shown (y from the top)
    std::string resource;            // sprite path, or the text of a line
    std::string font;                // text: font family
    float fontSize = 0.0f;           // text: canvas units
    FontStyle style = FontStyle::Normal;
    bool clipped = false;
    Rect clip;

    bool operator==(const DrawCommand&) const = default;
};

// Rebuilt every frame: commands are reused in place, so a steady screen
// allocates nothing. Build with Begin, Add..., End.
struct DrawList {
    std::vector<DrawCommand> commands;

    void Clear() {
        commands.clear();
        used_ = 0;
    }
    void Begin() { used_ = 0; }
    // The next command, reset to its defaults (its texts keep their storage).
    DrawCommand& Add(DrawKind kind) {
        if (used_ == commands.size()) {
            commands.emplace_back();
        }
        DrawCommand& command = commands[used_++];
        command.kind = kind;
        command.rect = {};
        command.color = {};
        command.cornerRadius = 0.0f;
        command.uv = {0.0f, 0.0f, 1.0f, 1.0f};
        command.resource.clear();
        command.font.clear();
        command.fontSize = 0.0f;
        command.style = FontStyle::Normal;
        command.clipped = false;
        command.clip = {};
        return command;
    }
    void End() { commands.resize(used_); }
    std::size_t Size() const { return commands.size(); }
    bool operator==(const DrawList& other) const { return commands == other.commands; }

private:
    std::size_t used_ = 0;
};
