/*
 * Manages a framebuffer with a colour texture and a depth renderbuffer as one unit: Ensure creates
 * all three or none, and Release frees them and zeroes the size. Drawing goes between Bind and
 * Unbind, after an Ensure that returned true.
 */
#include "engine/render/PictureTarget.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/util/Log.h"

namespace Engine {

PictureTarget::~PictureTarget() {
	Release();
}

void PictureTarget::Release() {
	if (depth) glDeleteRenderbuffers(1, &depth);
	if (texture) glDeleteTextures(1, &texture);
	if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
	depth = texture = framebuffer = 0;
	size = {0, 0};
}

bool PictureTarget::Ensure(glm::ivec2 wanted) {
	if (framebuffer && wanted == size) return true;
	// A new size means new GL objects, so a texture id read earlier must be fetched again.
	Release();
	GLint bound = 0;
	// Remembered so that building the target does not redirect the caller's drawing.
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
	glGenFramebuffers(1, &framebuffer);
	glGenTextures(1, &texture);
	glGenRenderbuffers(1, &depth);
	glBindTexture(GL_TEXTURE_2D, texture);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.x, wanted.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	// GL's default minifying filter expects mipmaps; with only level 0 allocated, the texture
	// would be incomplete without this.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glBindRenderbuffer(GL_RENDERBUFFER, depth);
	glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, wanted.x, wanted.y);
	glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
	glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
	const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
	if (!complete) {
		Log::Error("PictureTarget: framebuffer incomplete; the picture stays blank");
		// Clearing everything also makes the next Ensure try again instead of taking the early
		// return.
		Release();
		return false;
	}
	size = wanted;
	return true;
}

void PictureTarget::Bind() {
	// There is one slot for the previous framebuffer, so pair each Bind with an Unbind before
	// binding this target again.
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
	glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void PictureTarget::Unbind() {
	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace Engine
