#pragma once
// A linked GLSL program owned by value: compile and link from two sources, look up uniforms, free on
// destruction. Compile and link errors go to the log with the program's name and the driver's text.

#include <string_view>

namespace Engine {

class GlProgram {
public:
	GlProgram() = default;
	~GlProgram();
	GlProgram(const GlProgram&) = delete;
	GlProgram& operator=(const GlProgram&) = delete;

	// Needs a current GL context. False with an error line when a stage fails to compile or link.
	bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
	void Use() const;
	int Uniform(const char* uniformName) const; // -1 when absent (GL ignores writes to -1)
	unsigned Id() const { return program; }

private:
	unsigned program = 0;
};

} // namespace Engine
