/*
 * Shares one limit on live programs between all sets of shader variants. On a miss, Use may first
 * drop an old program from any set, then compiles, links and stamps the new one. The list of sets,
 * the use counter and the live count are static and take no lock, so calls belong on the one
 * thread that has the GL context.
 */
#include "engine/render/gl/program.h"

#include "base/text.h"
#include "engine/platform/display.h"

namespace bonko::gl {
namespace {

// The version line must come first in GLSL, so a shader's own text cannot carry one. Switches are
// defined as 0 or 1, to be tested by value: of two, variant 2 sets the first to 0 and the second
// to 1.
std::string Preamble(const ShaderSource& source, unsigned variant)
{
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (std::size_t bit = 0; bit < source.switches.size(); ++bit)
        text += fmt::format("#define {} {}\n", source.switches[bit], variant >> bit & 1);
    return text;
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& text)
{
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char remarks[512] = "";
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until DetachAll.
    glDeleteShader(shader);
    return remarks;
}

/// A shader still attached keeps its source and compiled form alive for as long as the program, which needs neither
/// once linked.
void DetachAll(GLuint program)
{
    GLuint shaders[2];
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, shaders);
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(program, shaders[i]);
}

}

Program::Program(const ShaderSource& source, unsigned variant) : program(glCreateProgram())
{
    const std::string preamble = Preamble(source, variant);
    std::string remarks = Attach(program, GL_VERTEX_SHADER, preamble + source.vertex);
    remarks += Attach(program, GL_FRAGMENT_SHADER, preamble + source.fragment);
    glLinkProgram(program);
    DetachAll(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // A constructor that throws gets no destructor call, so the program is deleted here,
        // before it counts as live.
        glDeleteProgram(program);
        throw GraphicsUnavailable("No usable graphics: a shader does not compile. " + ReplaceAll(remarks, "\n", " "));
    }
    ++live;
}

Program::~Program()
{
    glDeleteProgram(program);
    --live;
}

GLint Program::Location(const char* name)
{
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew)
        entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

// The copied source still refers to the caller's array of switches, which must outlive the set.
ProgramSet::ProgramSet(const ShaderSource& source) : source(source)
{
    sets.push_back(this);
}

ProgramSet::~ProgramSet()
{
    std::erase(sets, this);
}

Program& ProgramSet::Use(unsigned variant)
{
    auto found = programs.find(variant);
    if (found == programs.end()) {
        if (Program::liveCount() >= kKept)
            LetGoOfOldest();
        found = programs.try_emplace(variant, source, variant).first;
        ++compiled;
    }
    found->second.lastUse = ++uses;
    found->second.program.Use();
    // The reference holds until a later miss, in any set, erases this variant.
    return found->second.program;
}

void ProgramSet::LetGoOfOldest()
{
    ProgramSet* holder = nullptr;
    unsigned oldest = 0;
    // After 5000 uses only programs last used before 3000 can go; up to 2000 uses the limit is 0
    // and none can, where a plain subtraction would wrap.
    std::uint64_t oldestUse = uses > kRecentUses ? uses - kRecentUses : 0;
    for (ProgramSet* set : sets) {
        for (const auto& [variant, kept] : set->programs) {
            if (kept.lastUse < oldestUse) {
                holder = set;
                oldest = variant;
                oldestUse = kept.lastUse;
            }
        }
    }
    if (holder)
        holder->programs.erase(oldest);
}

}
