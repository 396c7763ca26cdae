#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/run.h"
#include "platform/render/gl/gl_object.h"

namespace od {

/// While on, the programs put in use count fragments in place of shading them: each adds 1/255 to
/// the red of its pixel, whatever the pass's own blending.
struct FragmentCounting {
    bool on = false;
};

inline bool& countingFragments() {
    return perRun<FragmentCounting>().on;
}

/// For a pass: blending while fragments are counted is always on, and adds.
void setBlending(bool on);

/// A linked pair of shaders. The setters need it in use, and pass over a uniform that it lacks.
class Program {
public:
    /// `defines` goes before both sources. Throws with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {},
            bool counting = false);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }

    void set(std::string_view uniform, int value) const { glUniform1i(find(uniform), value); }
    void set(std::string_view uniform, float value) const { glUniform1f(find(uniform), value); }
    void set(std::string_view uniform, Vec2 value) const;
    void set(std::string_view uniform, Vec3 value) const;
    void set(std::string_view uniform, Vec4 value) const;
    void set(std::string_view uniform, Color value) const;
    void set(std::string_view uniform, const glm::mat3& value) const;
    void set(std::string_view uniform, const Mat4& value) const;

private:
    /// Returns the shader, which is deleted once it is detached.
    GLuint attach(GLenum stage, const std::string& source) const;
    GLint find(std::string_view uniform) const;

    /// Deleted with the program, or as soon as making it throws.
    struct Name {
        Name() = default;
        Name(const Name&) = delete;
        Name& operator=(const Name&) = delete;
        ~Name() { glDeleteProgram(value); }
        operator GLuint() const { return value; }

        GLuint value = glCreateProgram();
    };

    Name name_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

/// One pair of shaders, compiled on demand for each mix of features so that no pixel pays for a
/// branch. Feature `n` is bit `n` of a mix, and a macro of that name in the sources.
class ProgramVariants {
public:
    ProgramVariants(std::string_view vertex, std::string_view fragment,
                    std::initializer_list<std::string_view> features);
    ProgramVariants(const ProgramVariants&) = delete;
    ProgramVariants& operator=(const ProgramVariants&) = delete;

    /// How many programs the run has made so far.
    static int made();

    /// Puts the variant in use, or its counting twin while fragments are counted.
    const Program& use(unsigned mix);

private:
    std::string_view vertex_;
    std::string_view fragment_;
    std::vector<std::string_view> features_;
    std::map<unsigned, Program> programs_;
};

} // namespace od
