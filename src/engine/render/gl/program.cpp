#include "engine/render/gl/program.h"

#include "base/text.h"
#include "engine/platform/display.h"

namespace bonko::gl {
namespace {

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
    glDeleteShader(shader);
    return remarks;
}

}

Program::Program(const ShaderSource& source, unsigned variant) : program(glCreateProgram())
{
    const std::string preamble = Preamble(source, variant);
    std::string remarks = Attach(program, GL_VERTEX_SHADER, preamble + source.vertex);
    remarks += Attach(program, GL_FRAGMENT_SHADER, preamble + source.fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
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

Program& ProgramSet::Use(unsigned variant)
{
    Program& program = programs.try_emplace(variant, source, variant).first->second;
    program.Use();
    return program;
}

}
