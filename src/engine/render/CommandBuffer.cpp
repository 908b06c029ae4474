/*
 * Records drawing commands and runs them on the CPU, writing pixels straight into a render
 * texture. Execute walks the list with a current target and projection, carries each mesh's
 * vertices into target pixels and hands its triangles to Triangle, which finds the covered pixels,
 * samples the texture through Sample or Blurred and blends with Put. There is no depth test, so
 * later draws land over earlier ones. Colours pass between these steps with straight alpha and are
 * premultiplied only inside a filter or blend.
 */
#include "engine/render/CommandBuffer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace engine {
namespace {

struct RasterVertex {
    glm::vec2 p;  // target pixels
    glm::vec2 uv;
    glm::vec4 color;
};

// Bilinear lookup giving straight alpha; a missing texture counts as opaque white, so the tint
// alone shows.
glm::vec4 Sample(const gfx::Texture* t, glm::vec2 uv) {
    if (!t) return glm::vec4(1);
    const int w = t->Width(), h = t->Height();
    // Texel centres lie at half coordinates, so uv 0.5 / w gives fx = 0 and reads the first texel
    // unmixed.
    const float fx = uv.x * float(w) - 0.5f, fy = uv.y * float(h) - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float ax = fx - float(x0), ay = fy - float(y0);
    const uint8_t* px = t->Pixels().data();
    auto at = [&](int x, int y) {
        if (t->Repeats()) {
            // The remainder of a negative number is negative in C++, hence the second step: x = -1
            // with w = 4 gives -1, then 3.
            x = ((x % w) + w) % w, y = ((y % h) + h) % h;
        } else {
            x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        }
        const uint8_t* p = px + (size_t(y) * w + x) * 4;
        // Premultiplied while filtering, so transparent neighbours do not bleed their colour.
        const float a = p[3] / 255.f;
        return glm::vec4(p[0] / 255.f * a, p[1] / 255.f * a, p[2] / 255.f * a, a);
    };
    const glm::vec4 c =
        glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), ax), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), ax), ay);
    // Fully clear results return early, as the line below divides by alpha to undo the
    // premultiplying.
    if (c.a <= 0) return glm::vec4(0);
    return glm::vec4(glm::vec3(c) / c.a, c.a);
}

/// The mean of the texels `radius` each way around uv, weighted by their alpha so clear ones lend no colour.
glm::vec4 Blurred(const gfx::Texture* t, glm::vec2 uv, int radius) {
    const glm::vec2 texel(1.0f / float(t->Width()), 1.0f / float(t->Height()));
    glm::vec3 colour(0);
    float alpha = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const glm::vec4 c = Sample(t, uv + glm::vec2(float(dx), float(dy)) * texel);
            colour += glm::vec3(c) * c.a;
            alpha += c.a;
        }
    if (alpha <= 0) return glm::vec4(0);
    // Colour is divided by the summed alpha but alpha by the number of taps: at radius 1, three
    // opaque texels among nine clear ones keep their full colour at alpha 1/3.
    const float taps = float((2 * radius + 1) * (2 * radius + 1));
    return glm::vec4(colour / alpha, alpha / taps);
}

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Blends one straight-alpha colour into the target's bytes. The caller must keep x and y inside
// the target, as nothing is checked here.
void Put(RenderTexture& target, int x, int y, glm::vec4 src, RasterBlend blend) {
    uint8_t* d = target.Edit() + (size_t(y) * target.Width() + x) * size_t(target.Channels());
    if (target.Format() == RenderTextureFormat::R8) {
        // One channel has no alpha to store, so coverage is folded into the value: red 0.8 at
        // alpha 0.5 counts as 0.4, and over an old 1.0 it leaves 0.9.
        const float v = src.r * src.a, old = d[0] / 255.f;
        switch (blend) {
            case RasterBlend::Alpha:
                d[0] = ToByte(v + old * (1 - src.a));
                break;
            case RasterBlend::Additive:
                d[0] = ToByte(old + v);
                break;
            case RasterBlend::Max:
                d[0] = std::max(d[0], ToByte(v));
                break;
            case RasterBlend::Replace:
                d[0] = ToByte(v);
                break;
        }
        return;
    }
    const glm::vec4 old(d[0] / 255.f, d[1] / 255.f, d[2] / 255.f, d[3] / 255.f);
    glm::vec4 out = src;
    switch (blend) {
        case RasterBlend::Alpha: {
            // Both colours are weighted by their alpha and the sum divided by the joint alpha: 0.5
            // over 0.5 gives alpha 0.75, with two thirds of the new colour and one third of the
            // old.
            const float a = src.a + old.a * (1 - src.a);
            const glm::vec3 c = glm::vec3(src) * src.a + glm::vec3(old) * old.a * (1 - src.a);
            out = a > 0 ? glm::vec4(c / a, a) : glm::vec4(0);
            break;
        }
        case RasterBlend::Additive:
            out = glm::vec4(glm::vec3(old) + glm::vec3(src) * src.a, old.a + src.a);
            break;
        case RasterBlend::Max:
            out = glm::max(old, src);
            break;
        case RasterBlend::Replace:
            break;
    }
    for (int k = 0; k < 4; ++k) d[k] = ToByte(out[k]);
}

// Twice the signed area of a, b, p: positive when p lies left of the line from a to b with y up,
// zero on it.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Pixels on an edge shared by two triangles belong to one of them: the one the edge is a top or left edge of.
// Triangles are turned anticlockwise (y up) first, so top edges run right to left and left edges run down.
bool TopLeft(glm::vec2 a, glm::vec2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; }

// Fills the pixels whose centres the triangle covers and grows bounds (left, bottom, right, top,
// the last two exclusive) when it wrote any.
void Triangle(RenderTexture& target, RasterVertex v0, RasterVertex v1, RasterVertex v2, const Material& m,
              int bounds[4]) {
    float area = Edge(v0.p, v1.p, v2.p);
    // No area means nothing to fill and a zero divisor below; infinite or NaN corners must not
    // reach the integer casts.
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {  // two-sided: turn it round
        std::swap(v1, v2);
        area = -area;
    }
    // The box is cut to the target, which is what keeps Put's writes in range.
    const int x0 = std::max(0, int(std::floor(std::min({v0.p.x, v1.p.x, v2.p.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({v0.p.y, v1.p.y, v2.p.y}))));
    const int x1 = std::min(target.Width() - 1, int(std::ceil(std::max({v0.p.x, v1.p.x, v2.p.x}))));
    const int y1 = std::min(target.Height() - 1, int(std::ceil(std::max({v0.p.y, v1.p.y, v2.p.y}))));
    if (x0 > x1 || y0 > y1) return;
    const bool tl0 = TopLeft(v1.p, v2.p), tl1 = TopLeft(v2.p, v0.p), tl2 = TopLeft(v0.p, v1.p);
    const int blur = m.texture ? std::clamp(m.GetInt(Material::kBlurIntensity), 0, Material::kMaxBlur) : 0;
    bool drew = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Each weight is measured against the edge opposite its vertex; the three add up to
            // the area, so dividing by it gives shares that sum to 1.
            const float w0 = Edge(v1.p, v2.p, p), w1 = Edge(v2.p, v0.p, p), w2 = Edge(v0.p, v1.p, p);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // A centre exactly on an edge counts only for a top or left edge; otherwise
            // neighbouring triangles would both blend it and a translucent mesh would show its
            // seams.
            if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2)) continue;
            const float b0 = w0 / area, b1 = w1 / area, b2 = w2 / area;
            const glm::vec2 uv = v0.uv * b0 + v1.uv * b1 + v2.uv * b2;
            const glm::vec4 color = v0.color * b0 + v1.color * b1 + v2.color * b2;
            const glm::vec4 src =
                (blur > 0 ? Blurred(m.texture.get(), uv, blur) : Sample(m.texture.get(), uv)) * color * m.color;
            // Clear pixels change nothing when blended over, but Replace must still write them to
            // wipe what was there.
            if (src.a <= 0 && m.blend != RasterBlend::Replace) continue;
            Put(target, x, y, src, m.blend);
            drew = true;
        }
    if (drew) {
        // Grows by the triangle's whole clipped box, which may be wider than the pixels it
        // touched.
        bounds[0] = std::min(bounds[0], x0), bounds[1] = std::min(bounds[1], y0);
        bounds[2] = std::max(bounds[2], x1 + 1), bounds[3] = std::max(bounds[3], y1 + 1);
    }
}

}  // namespace

glm::mat4 CommandBuffer::UnitSquare() { return glm::ortho(0.f, 1.f, 0.f, 1.f, -1.f, 1.f); }

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    commands_.emplace_back(Target{std::move(target)});
}
void CommandBuffer::ClearRenderTarget(glm::vec4 color) { commands_.emplace_back(ClearCommand{color}); }
void CommandBuffer::SetViewProjection(const glm::mat4& viewProjection) {
    commands_.emplace_back(Projection{viewProjection});
}
void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& model, Material material) {
    commands_.emplace_back(Draw{std::move(mesh), model, std::move(material)});
}

// Target and projection are local to a run, so each run starts with no target and the identity;
// setting a new target keeps the projection.
void CommandBuffer::Execute() {
    std::shared_ptr<RenderTexture> target;
    glm::mat4 viewProjection(1);
    for (const Command& command : commands_) {
        if (auto* t = std::get_if<Target>(&command)) {
            target = t->target;
            continue;
        }
        if (auto* p = std::get_if<Projection>(&command)) {
            viewProjection = p->viewProjection;
            continue;
        }
        // Reached by clears and draws alone, so a projection may be recorded before the target.
        // Whatever was drawn before the throw stays drawn.
        if (!target) throw std::logic_error("command buffer \"" + name_ + "\" draws before it has a target");
        if (auto* c = std::get_if<ClearCommand>(&command)) {
            target->Clear(c->color);
            continue;
        }
        const Draw& draw = std::get<Draw>(command);
        if (!draw.mesh) continue;
        const Mesh& mesh = *draw.mesh;
        // Must come before the loops below, which use the mesh's indices and per-vertex arrays
        // unchecked.
        mesh.Validate();
        const glm::mat4 toClip = viewProjection * draw.model;
        const glm::vec2 size(target->Width(), target->Height());
        std::vector<RasterVertex> vs(mesh.vertices.size());
        for (size_t i = 0; i < vs.size(); ++i) {
            const glm::vec4 clip = toClip * glm::vec4(mesh.vertices[i], 1);
            const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1.f);
            // Clip -1..1 becomes 0..size: x = 0 on a target 256 wide lands at pixel 128.
            vs[i].p = (ndc * 0.5f + 0.5f) * size;
            vs[i].uv = mesh.uv.empty() ? glm::vec2(0) : mesh.uv[i];
            vs[i].color = mesh.colors.empty() ? glm::vec4(1) : glm::vec4(mesh.colors[i]) / 255.f;
        }
        // Starts inside out, so the first triangle that draws sets all four sides through min and
        // max.
        int bounds[4] = {target->Width(), target->Height(), 0, 0};
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            Triangle(*target, vs[mesh.indices[i]], vs[mesh.indices[i + 1]], vs[mesh.indices[i + 2]], draw.material,
                     bounds);
        target->MarkChanged(bounds[0], bounds[1], bounds[2], bounds[3]);
    }
}

}  // namespace engine
