#pragma once

#include "engine/render/gl/gl.h"

#include <cstdint>
#include <vector>

namespace bonko::gl {

/// The two stages of a shader, and the switches that they can be compiled with.
struct ShaderSource {
    std::string vertex;
    std::string fragment;
    /// Bit i of a variant defines the macro named at i.
    std::span<const char* const> switches;
};

/// One compiled variant of a shader.
class Program {
public:
    /// Throws GraphicsUnavailable with the compiler's complaint.
    Program(const ShaderSource& source, unsigned variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(program); }
    /// How many variants have been compiled and are kept: each holds the rasteriser's code for it.
    static int liveCount() { return live; }

    /// These set a uniform of the program in use. Names are literals; one that this variant lacks is ignored.
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    /// A sampler's texture unit.
    void Set(const char* name, int unit) { glUniform1i(Location(name), unit); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec4> values)
    {
        glUniform4fv(Location(name), GLsizei(values.size()), &values.data()->x);
    }

private:
    GLint Location(const char* name);

    /// One renderer draws, on the main thread.
    inline static int live = 0;
    GLuint program;
    /// By the literal's address, which spares hashing the text at every draw.
    std::unordered_map<const char*, GLint> locations;
};

/// The variants of one shader, each compiled when first used. A software rasteriser pays for every instruction at
/// every pixel, taken or not, so features are compiled out rather than branched around. Each variant holds about a
/// megabyte of the rasteriser's code, so past `kKept` of them, over every set, making one lets go of the one used
/// longest ago; new variants are made mostly while a scene opens, when the old scene's are the ones left unused.
class ProgramSet {
public:
    /// The home and a mini-game use about two dozen between them; every scene of the game, 46.
    static constexpr int kKept = 32;
    /// A variant used within this many draws of any set is kept even past `kKept`, so that a scene that needs more
    /// than that never compiles the same ones over and over.
    static constexpr std::uint64_t kRecentUses = 2000;

    explicit ProgramSet(const ShaderSource& source);
    ~ProgramSet();
    ProgramSet(const ProgramSet&) = delete;
    ProgramSet& operator=(const ProgramSet&) = delete;

    Program& Use(unsigned variant);
    /// How many variants have been compiled, including those let go since: to show whether any are made again.
    static int compiledCount() { return compiled; }

private:
    struct Kept {
        Kept(const ShaderSource& source, unsigned variant) : program(source, variant) {}

        Program program;
        std::uint64_t lastUse = 0;
    };

    /// Lets go of the variant used longest ago, of any set, unless it was used recently.
    static void LetGoOfOldest();

    ShaderSource source;
    std::unordered_map<unsigned, Kept> programs;
    /// One renderer draws, on the main thread.
    inline static std::vector<ProgramSet*> sets;
    inline static std::uint64_t uses = 0;
    inline static int compiled = 0;
};

}
