// The benchmark's yardstick: one textured backdrop and sixty lit objects of 400 triangles, at 540x960 without
// multisampling, by bare GL calls. For each number that it reads, it draws that many frames and prints their mean time.
#include "platform/system/Heap.h"
#include "platform/window/GlContext.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include <chrono>
#include <iostream>
#include <vector>

namespace {

constexpr glm::ivec2 FrameSize{540, 960};
constexpr int Columns = 6;
constexpr int Rows = 10;
constexpr int Rings = 10;
constexpr int Segments = 20;
// Six indices for each of 10 x 20 quads: 1200, or 400 triangles. BindSphere must lay out its
// indices by the same two constants.
constexpr int IndexCount = Rings * Segments * 6;
/// Half the size of an object, in cells of the grid. They cover about as much of the screen as a full lot's cars.
constexpr glm::vec3 Radii{0.48f, 0.36f, 0.36f};

// Needs no vertex data: the ids 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which the
// last line stretches over the whole of clip space as a strip.
constexpr const char* BackdropVertex = R"(#version 300 es
out vec2 vUv;
void main()
{
    vUv = vec2(gl_VertexID % 2, gl_VertexID / 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* BackdropFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uPicture, vUv * 3.0); })";

constexpr const char* ObjectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPoint;
uniform mat4 uToClip;
uniform mat4 uToWorld;
out vec3 vNormal;
void main()
{
    vNormal = mat3(uToWorld) * aPoint;
    gl_Position = uToClip * uToWorld * vec4(aPoint, 1.0);
})";

// The light's direction has length 1, so the brightness runs from 0.4 on the side turned away to
// 1.0 facing it.
constexpr const char* ObjectFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
out vec4 oColor;
void main()
{
    float light = 0.4 + 0.6 * max(dot(normalize(vNormal), vec3(0.36, 0.48, 0.8)), 0.0);
    oColor = vec4(vec3(0.9, 0.3, 0.2) * light, 1.0);
})";

// Compile and link results are not read here. A program that failed to link makes glUseProgram
// raise a GL error, which Serve finds after its first frame.
GLuint MakeProgram(const char* vertex, const char* fragment)
{
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair(GL_VERTEX_SHADER, vertex), {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// Leaves an offscreen colour and depth target bound for good, so the frame's size does not hang on
// a window.
void BindTarget()
{
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    for (const auto& [format, attachment] :
         {std::pair(GL_RGBA8, GL_COLOR_ATTACHMENT0), {GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
        glGenRenderbuffers(1, &name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, format, FrameSize.x, FrameSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    }
    glViewport(0, 0, FrameSize.x, FrameSize.y);
}

void BindPicture()
{
    constexpr int Side = 256;
    std::vector<glm::u8vec4> texels;
    for (int i = 0; i < Side * Side; ++i) {
        // Red is the column, green the row and blue their exclusive or: texel 515 is column 3, row
        // 2, and so (3, 2, 1).
        texels.emplace_back(i % Side, i / Side, i % Side ^ i / Side, 255);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default filter reads mipmaps. Only level 0 is uploaded, so without this line the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

template <class T>
void BindBuffer(GLenum target, const std::vector<T>& items)
{
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

/// A unit sphere, whose points are also its normals.
void BindSphere()
{
    std::vector<glm::vec3> points;
    std::vector<GLushort> indices;
    // Rings + 1 rows of points close the sphere at the lower pole. The indices added for that last
    // row point past the final vertex, but they lie beyond the first 1200 and are never drawn.
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int segment = 0; segment < Segments; ++segment) {
            const float down = glm::pi<float>() * static_cast<float>(ring) / Rings;
            const float around = glm::two_pi<float>() * static_cast<float>(segment) / Segments;
            points.emplace_back(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around));
            const int here = ring * Segments + segment;
            // Wraps around the ring: segment 19 joins segment 0.
            const int next = ring * Segments + (segment + 1) % Segments;
            // Two triangles, counter-clockwise seen from outside. Another order would let face
            // culling drop the visible side.
            for (const int corner : {here, next, here + Segments, next, next + Segments, here + Segments}) {
                indices.push_back(static_cast<GLushort>(corner));
            }
        }
    }
    BindBuffer(GL_ARRAY_BUFFER, points);
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void DrawFrame(GLuint backdrop, GLuint object, float turn)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With the depth test off, the backdrop writes no depth either, so it cannot hide the objects
    // drawn after it.
    glDisable(GL_DEPTH_TEST);
    glUseProgram(backdrop);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glEnable(GL_DEPTH_TEST);
    glUseProgram(object);
    // One unit is one cell of the grid, 90 by 96 pixels.
    const glm::mat4 toClip = glm::ortho(0.0f, float{Columns}, 0.0f, float{Rows}, -1.0f, 1.0f);
    glUniformMatrix4fv(glGetUniformLocation(object, "uToClip"), 1, GL_FALSE, &toClip[0].x);
    const GLint toWorldLocation = glGetUniformLocation(object, "uToWorld");
    for (int i = 0; i < Columns * Rows; ++i) {
        // Object 8 falls in column 2, row 1, with its centre at (2.5, 1.5).
        const glm::mat4 place = glm::translate(glm::mat4(1.0f), {i % Columns + 0.5f, i / Columns + 0.5f, 0.0f});
        // Applied from right to left: the sphere is stretched, then turned, then moved to its
        // cell. Scaling after the turn would skew it.
        const glm::mat4 toWorld = glm::scale(glm::rotate(place, turn, {0.0f, 0.0f, 1.0f}), Radii);
        glUniformMatrix4fv(toWorldLocation, 1, GL_FALSE, &toWorld[0].x);
        glDrawElements(GL_TRIANGLES, IndexCount, GL_UNSIGNED_SHORT, nullptr);
    }
    // Waits until the drawing is done. Without it the clock in Serve could stop while commands
    // were still queued.
    glFinish();
}

void Serve()
{
    constexpr float TurnPerFrame = 0.05f;
    Velmora::Platform::Heap::KeepFreedMemory();
    // Must come before the first GL call and live as long as the drawing does.
    const Velmora::Platform::GlContext context;
    BindTarget();
    BindPicture();
    BindSphere();
    glEnable(GL_CULL_FACE);
    const GLuint backdrop = MakeProgram(BackdropVertex, BackdropFragment);
    const GLuint object = MakeProgram(ObjectVertex, ObjectFragment);
    // An untimed frame first, so that work a driver puts off until the first draw stays out of the
    // means, and errors from the whole setup show up.
    DrawFrame(backdrop, object, 0.0f);
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("the reference frame cannot be drawn");
    }

    // Ends at the end of input or at anything that is not a number. The turn restarts at 0 for
    // each request, so equal counts draw equal frames.
    for (int frames = 0; std::cin >> frames;) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            DrawFrame(backdrop, object, static_cast<float>(frame) * TurnPerFrame);
        }
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // 10 frames in 35 ms print 3.5. The flush matters to a reader that waits for the answer
        // before asking again.
        std::cout << taken.count() / frames << std::endl;
    }
}

}  // namespace

int main()
{
    try {
        Serve();
    } catch (const std::exception& error) {
        std::cerr << "velmora-reference: " << error.what() << '\n';
        return 1;
    }
}
