/*
 * Compiles and links shader pairs, looks up their uniforms once, and keeps one program for each
 * mix of features asked for. `ProgramVariants::use` turns the bits of a mix into defines, builds
 * the program the first time and puts it in use; the setters then write to whichever program is in
 * use, so `use` comes first. While fragments are counted, `setBlending` and `use` change together:
 * the one makes colors add up, the other picks a twin program that writes a constant.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

namespace od {

namespace {

/// Every fragment shader writes `pixel`. A counting one shades, and then writes its count over it.
constexpr std::string_view kCountingPrologue = "#define main shade\n";
// The define renames the shader's own `main` to `shade`, so the real `main` can run it and then
// overwrite its result.
constexpr std::string_view kCountingMain =
    "\n#undef main\nvoid main() {\n    shade();\n    pixel = vec4(1.0 / 255.0);\n}\n";

/// Beyond every feature bit.
constexpr unsigned kCountingMix = 1u << 31;

struct MadeVariants {
    int programs = 0;
};

} // namespace

// With both factors at GL_ONE, three fragments on one pixel of a cleared target leave 3/255 there.
// Outside counting, just the switch changes and the blend function stays as it is.
void setBlending(bool on) {
    if (countingFragments()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        setCapability(GL_BLEND, on);
    }
}

// GLSL ES accepts `#version` only at the very start, so the prologue leads and the sources must
// not carry a version of their own.
Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines,
                 bool counting) {
    // A software rasteriser only emulates the lower precisions, which makes them slower.
    const std::string prologue = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}", defines);
    const std::array shaders{
        attach(GL_VERTEX_SHADER, prologue + std::string(vertex)),
        attach(GL_FRAGMENT_SHADER, counting ? fmt::format("{}{}{}{}", prologue, kCountingPrologue,
                                                          fragment, kCountingMain)
                                            : prologue + std::string(fragment))};
    glLinkProgram(name_);
    // Detached, the shaders are freed now, with their compiled code, and not with the program.
    for (const GLuint shader : shaders) glDetachShader(name_, shader);

    // Serves first for the link log and then for each uniform's name; longer text is cut to fit.
    std::array<char, 512> text{};
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(name_, text.size(), nullptr, text.data());
        throw std::runtime_error(fmt::format("cannot link a shader: {}", text.data()));
    }

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, text.size(), nullptr, &length, &type, text.data());
        // The key is the name as GL reports it, so an array would be listed as `name[0]`.
        uniforms_.emplace(text.data(), glGetUniformLocation(name_, text.data()));
    }
}

GLuint Program::attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* code = source.c_str();
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);

    std::array<char, 512> text{};
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    glAttachShader(name_, shader);
    // Deleting an attached shader just marks it; it lives until it is detached or its program
    // goes. That is why the throw below leaks nothing: unwinding the constructor deletes the
    // program, and the shader with it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("cannot compile a shader: {}", text.data()));
    return shader;
}

// GL silently ignores a write to location -1, so callers may set a uniform that this variant's
// compiler dropped as unused.
GLint Program::find(std::string_view uniform) const {
    const auto found = uniforms_.find(uniform);
    return found == uniforms_.end() ? -1 : found->second;
}

void Program::set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(find(uniform), 1, glm::value_ptr(value));
}

void Program::set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(find(uniform), 1, glm::value_ptr(value));
}

void Program::set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(find(uniform), 1, glm::value_ptr(value));
}

void Program::set(std::string_view uniform, Color value) const {
    glUniform4f(find(uniform), value.r, value.g, value.b, value.a);
}

void Program::set(std::string_view uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// Only views are stored, and programs are compiled later, so the characters behind them must
// outlive this object, as string literals do.
ProgramVariants::ProgramVariants(std::string_view vertex, std::string_view fragment,
                                 std::initializer_list<std::string_view> features)
    : vertex_(vertex), fragment_(fragment), features_(features) {}

int ProgramVariants::made() {
    return perRun<MadeVariants>().programs;
}

const Program& ProgramVariants::use(unsigned mix) {
    // The extra bit gives the counting twin its own entry in the map. It yields no define, as long
    // as there are fewer than 32 features.
    if (countingFragments()) mix |= kCountingMix;
    auto found = programs_.find(mix);
    if (found == programs_.end()) {
        std::string defines;
        for (std::size_t i = 0; i < features_.size(); ++i) {
            // With the mesh pass's names, a mix of 5 has bits 0 and 2 and defines TEXTURED and
            // LIT.
            if (mix >> i & 1) defines += fmt::format("#define {}\n", features_[i]);
        }
        // Built in place, as a `Program` cannot be copied or moved. Map entries stay where they
        // are, so references returned earlier survive this. If the build throws, nothing is stored
        // or counted, and the next use tries again.
        found =
            programs_.try_emplace(mix, vertex_, fragment_, defines, bool(mix & kCountingMix)).first;
        ++perRun<MadeVariants>().programs;
    }
    found->second.use();
    return found->second;
}

} // namespace od
