/*
 * Turns a vertex and a fragment source into one linked GL program. Build compiles each through
 * CompileStage, links them and keeps the program id, which Use and Uniform then work on, so a
 * successful Build has to come first.
 */
#include "engine/render/GlProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <string>

#include "engine/util/Log.h"

namespace Engine {

namespace {
unsigned CompileStage(std::string_view name, GLenum stage, const char* source) {
	const GLuint shader = glCreateShader(stage);
	glShaderSource(shader, 1, &source, nullptr);
	glCompileShader(shader);
	GLint ok = 0;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (ok) return shader;
	char text[2048] = {};
	// The buffer size passed includes the terminating null, so a longer driver message is cut at
	// 2047 characters.
	glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
	Log::Error(std::string("Shader '") + std::string(name) + "' " +
	           (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage failed: " + text);
	glDeleteShader(shader);
	return 0;
}
} // namespace

GlProgram::~GlProgram() {
	if (program) glDeleteProgram(program);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
	const unsigned vs = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
	const unsigned fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
	// Both stages have been tried by now, so one Build logs the errors of both. Returning here
	// leaves a previously built program in place, whereas a link failure further down ends with
	// program at 0.
	if (!vs || !fs) {
		if (vs) glDeleteShader(vs);
		if (fs) glDeleteShader(fs);
		return false;
	}
	if (program) glDeleteProgram(program);
	program = glCreateProgram();
	glAttachShader(program, vs);
	glAttachShader(program, fs);
	glLinkProgram(program);
	// While attached, the shaders are only marked for deletion; GL frees them together with the
	// program.
	glDeleteShader(vs);
	glDeleteShader(fs);
	GLint ok = 0;
	glGetProgramiv(program, GL_LINK_STATUS, &ok);
	if (ok) return true;
	char text[2048] = {};
	glGetProgramInfoLog(program, sizeof(text), nullptr, text);
	Log::Error(std::string("Shader '") + std::string(name) + "' failed to link: " + text);
	glDeleteProgram(program);
	program = 0;
	return false;
}

void GlProgram::Use() const {
	glUseProgram(program);
}

int GlProgram::Uniform(const char* uniformName) const {
	return glGetUniformLocation(program, uniformName);
}

} // namespace Engine
