/*
 * Checks particle effects by counting the active child objects that stand for their pieces, with
 * nothing drawn. The tests build an effect through the fixture, emit or play, step frames and
 * count again. Pieces are made once and reused, so the number shown changes while the child count
 * stays fixed.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace particlesystem3dtest {
namespace {

using engine::render3d::ParticleSystem3D;

int Shown(const engine::Object& o) {
    int n = 0;
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i) n += o.GetTransform().Child(i).GetObject().ActiveSelf();
    return n;
}

class ParticleSystem3DTest : public EngineFixture {
protected:
    ParticleSystem3D& Effect(ParticleSystem3D::Kind kind, int count) {
        engine::Object& o = world_->CreateObject("Effect");
        // Off while the component is added and set up, so that switching on finds the kind and
        // count already in place.
        o.SetActive(false);
        auto& effect = o.AddComponent<ParticleSystem3D>();
        effect.kind = kind;
        effect.count = count;
        effect.lifetime = 0.5f;
        o.SetActive(true);
        return effect;
    }
};

TEST_F(ParticleSystem3DTest, EmitThrowsOutOnlyFreePiecesAndTheyAreGoneAfterTheirLife) {
    ParticleSystem3D& dust = Effect(ParticleSystem3D::Kind::Burst, 4);
    const engine::Object& o = dust.GetObject();
    EXPECT_EQ(4, o.GetTransform().ChildCount()) << "made once";
    EXPECT_FALSE(dust.IsPlaying());
    for (int n : {0, -3}) dust.Emit(n);
    EXPECT_EQ(0, Shown(o));
    dust.Emit(3);
    EXPECT_EQ(3, Shown(o));
    // Three of the four pieces are in use, so only one is free: 3 + 1 = 4, not 6.
    dust.Emit(3);
    EXPECT_EQ(4, Shown(o)) << "no more than it has";
    EXPECT_TRUE(dust.IsPlaying());
    Frames(40);
    EXPECT_EQ(0, Shown(o));
    EXPECT_FALSE(dust.IsPlaying());
    dust.Play();
    EXPECT_EQ(4, Shown(o)) << "a burst throws out all";
    EXPECT_EQ(4, o.GetTransform().ChildCount()) << "and creates nothing";
}

TEST_F(ParticleSystem3DTest, AStreamKeepsAtMostItsCountAliveAndAnOrbitEmitsNothing) {
    ParticleSystem3D& stream = Effect(ParticleSystem3D::Kind::Stream, 5);
    // Taken per second, 100 over a life of 0.5 would keep 50 in flight, so the count of 5 is the
    // limit that shows.
    stream.rate = 100;
    stream.Play();
    Frames(20);
    EXPECT_EQ(5, Shown(stream.GetObject()));
    stream.Stop();
    Frames(40);
    EXPECT_EQ(0, Shown(stream.GetObject())) << "stopped, those in flight finish";

    ParticleSystem3D& ring = Effect(ParticleSystem3D::Kind::Orbit, 3);
    ring.Emit(2);
    EXPECT_EQ(0, Shown(ring.GetObject()));
}

}  // namespace
}  // namespace particlesystem3dtest
}  // namespace enginetest
