/*
 * Turns a Look into a whole figure by laying filled shapes on the canvas from back to front, so
 * the order of the calls is the depth order and moving one changes what hides what. Landmarks go
 * through L.P and lengths through L.S, while L.Has decides which extras are added and L.menace and
 * L.Pick vary the details. PaintHumanoid hands its face to Head and its right hand to Weapon;
 * PaintWinged shares Hair with Head, and the other painters build their heads themselves. Eyes,
 * mouths, horns, wings and flames come from the shared parts. No state is kept here between calls.
 */
#include "art/MonsterFolk.h"

namespace tf::art {

namespace {

// What a fighter holds in its right hand: a club, a blade or an axe.
void Weapon(Canvas& c, const Look& L, Vec hand) {
    // One pick is split at 0.33 and 0.66. A menacing look never gets the club: with pick 0.2 and
    // menace 0.7 the first test fails and the second, having no lower bound, takes it as a blade.
    const float pick = L.Pick(700);
    const Color metal = L.menace > 0.5f ? Mix(kSteel, Rgba(0x3a3448ff), 0.5f) : kSteel;
    if (pick < 0.33f && L.menace < 0.5f) {
        // The handle starts below the hand and swells from radius 2.2 to 5.5 at the far end, which
        // makes the club's heavy head without a second shape.
        Part(c, L, Capsule(hand + Vec{-L.S(2), L.S(4)}, hand + Vec{L.S(8), -L.S(26)}, L.S(2.2f), L.S(5.5f)), kWood,
             L.S(3));
        return;
    }
    if (pick < 0.66f) {
        const Vec tip = hand + Vec{L.S(10), -L.S(40)};
        // The radius runs from 3.2 at the hilt to 0.5 at the tip, so a single capsule tapers to a
        // point.
        const Shape blade = Capsule(hand + Vec{L.S(1), -L.S(4)}, tip, L.S(3.2f), L.S(0.5f));
        Part(c, L, blade, metal, L.S(2), 0.7f);
        // The glow is laid after the blade and before the crossguard, so it tints the metal but
        // not the guard.
        if (L.menace > 0.5f) c.Glow(blade, Faded(L.glow, 0.35f), L.S(4));
        Part(c, L, Capsule(hand + Vec{-L.S(6), -L.S(3)}, hand + Vec{L.S(7), -L.S(5)}, L.S(1.5f)), Rgba(0xc9a33bff),
             L.S(1), 0.6f);
        return;
    }
    Part(c, L, Capsule(hand + Vec{-L.S(2), L.S(6)}, hand + Vec{L.S(6), -L.S(30)}, L.S(1.6f)), kWood, L.S(1));
    // The shaft ends 30 above the hand and this anchor sits 4 below that end. Relative to the
    // hand, the head is 7 tall at the shaft (from -30 to -23) and 13 tall at its cutting edge
    // (about -36 to -23).
    const Vec head = hand + Vec{L.S(6), -L.S(26)};
    Part(c, L,
         Polygon({head + Vec{0, -L.S(4)}, head + Vec{L.S(11), -L.S(10)}, head + Vec{L.S(13), L.S(3)},
                  head + Vec{0, L.S(3)}}),
         metal, L.S(3), 0.6f);
}

// Long locks behind a head of radius r at `at`, or the fringe over it.
void Hair(Canvas& c, const Look& L, Vec at, float r, bool fringe) {
    // The hair colour is derived from the skin, so a Look needs no hair colour of its own and both
    // passes over a head match.
    const Color hair = Darker(Turned(L.skin, 0.5f, 0.8f), 0.55f);
    if (!fringe) {
        // The locks start inside the head's circle and end 1.7 r below its centre; the head
        // painted next hides their roots.
        for (float side : {-1.0f, 1.0f}) {
            Part(c, L,
                 Capsule(at + Vec{side * r * 0.75f, -r * 0.3f}, at + Vec{side * r * 1.05f, r * 1.7f}, r * 0.42f,
                         r * 0.3f),
                 hair, r * 0.3f, 0.2f);
        }
        return;
    }
    // A disc slightly larger than the head is cut to the part above the brow, plus a small circle
    // that drops the hairline on the left. With r = 10 the straight edge lies 4.2 above the centre
    // and the circle reaches down to 0.3 above it, giving an uneven fringe.
    const Shape front = Intersect(Circle(at + Vec{0, -r * 0.08f}, r * 1.08f),
                                  Union(Box(at.x - r * 1.2f, at.y - r * 1.4f, at.x + r * 1.2f, at.y - r * 0.42f),
                                        Circle(at + Vec{-r * 0.55f, -r * 0.35f}, r * 0.32f)));
    Part(c, L, front, hair, r * 0.3f, 0.3f);
}

// Paints a head of radius r centred on `at`, with nearly all offsets as fractions of r so that
// small and large heads keep their proportions. Things behind the skull come first, then the
// skull, the headgear and the face. A skull face leaves early, so a look with kBones gets no
// snout, ordinary mouth or tusks even when those flags are set.
void Head(Canvas& c, const Look& L, Vec at, float r) {
    const bool skull = L.Has(kBones);
    // The ears go down before the head's circle, which covers their roots. Pointed ears win when
    // both ear flags are set.
    for (float side : {-1.0f, 1.0f}) {
        if (L.Has(kPointedEars)) {
            Part(c, L, Spike(at + Vec{side * r * 0.8f, 0}, r * 0.7f, r * 1.1f, side * 1.2f), L.skin, L.S(3));
        } else if (L.Has(kRoundEars)) {
            Part(c, L, Circle(at + Vec{side * r * 0.95f, -r * 0.1f}, r * 0.38f), L.skin, L.S(3));
        }
    }
    // Hair is called twice with the same centre and radius: the locks before the skull so they
    // hang behind it, the fringe after so it lies on the forehead.
    if (L.Has(kHair)) Hair(c, L, at, r, false);
    Part(c, L, Circle(at, r), skull ? kBone : L.skin, r * 0.6f, 0.2f);
    if (L.Has(kHair)) Hair(c, L, at, r, true);
    // Hair rules out the helmet, since both would cover the same part of the head.
    if (L.Has(kArmour) && !L.Has(kHair)) {
        // A helmet over the brow with a nasal guard.
        const Shape helm = Intersect(Circle(at + Vec{0, -r * 0.05f}, r * 1.08f),
                                     Box(at.x - r * 1.2f, at.y - r * 1.3f, at.x + r * 1.2f, at.y - r * 0.1f));
        Part(c, L, helm, Mix(kSteel, L.accent, 0.3f), r * 0.4f, 0.7f);
        // The guard starts above the helmet's lower edge so that no gap shows. Its half width of
        // 0.12 r matches the inner edge of the paired eyes painted later, which sit 0.42 r out
        // with radius 0.3 r and so just touch it.
        c.Fill(Box(at.x - r * 0.12f, at.y - r * 0.4f, at.x + r * 0.12f, at.y + r * 0.3f, r * 0.05f),
               Darker(kSteel, 0.7f));
    }
    if (L.Has(kHorns)) Horns(c, L, at + Vec{-r * 0.55f, -r * 0.7f}, at + Vec{r * 0.55f, -r * 0.7f}, r * 1.1f);
    if (L.Has(kAntlers)) {
        for (float side : {-1.0f, 1.0f}) {
            Part(c, L,
                 Curve(at + Vec{side * r * 0.5f, -r * 0.8f}, at + Vec{side * r * 1.6f, -r * 1.2f},
                       at + Vec{side * r * 1.7f, -r * 2.6f}, r * 0.16f, r * 0.07f),
                 kBone, r * 0.1f);
            // The side tine starts near the middle of the beam's curve and is painted over it, so
            // the two read as one branching antler.
            Part(c, L,
                 Capsule(at + Vec{side * r * 1.45f, -r * 1.4f}, at + Vec{side * r * 2.3f, -r * 2.0f}, r * 0.1f,
                         r * 0.05f),
                 kBone, r * 0.1f);
        }
    }
    if (L.Has(kCrown)) Crown(c, L, at + Vec{0, -r * 0.75f}, r * 1.3f);
    if (L.Has(kFire)) Flames(c, L, at + Vec{0, -r * 0.8f}, r * 1.6f, r * 1.3f);
    if (skull) {
        // The skull face replaces all that follows the return: slanted glowing sockets, a small
        // triangle for the nose and a row of teeth.
        GlowingEyes(c, L, at + Vec{0, -r * 0.05f}, r * 0.22f, r * 0.38f);
        c.Fill(Polygon({at + Vec{0, r * 0.25f}, at + Vec{r * 0.12f, r * 0.42f}, at + Vec{-r * 0.12f, r * 0.42f}}),
               Canvas::kInk);
        for (int i = 0; i < 5; ++i) {
            // Five teeth centred from -0.4 r to 0.4 r in steps of 0.2 r. At 0.12 r wide they leave
            // gaps of 0.08 r, where the bone of the skull shows through.
            const float x = at.x - r * 0.4f + r * 0.8f * static_cast<float>(i) / 4.0f;
            c.Fill(Box(x - r * 0.06f, at.y + r * 0.55f, x + r * 0.06f, at.y + r * 0.8f, r * 0.03f),
                   Darker(kBone, 0.55f));
        }
        return;
    }
    if (L.Has(kBeak)) {  // a lizard's snout
        Part(c, L, Ellipse(at + Vec{0, r * 0.55f}, r * 0.7f, r * 0.45f), L.belly, r * 0.3f);
    }
    // The eyes and the mouth follow the snout so that they lie on top of it. A count of 1 makes
    // Eyes draw one larger, centred eye and ignore the spread.
    Eyes(c, L, at + Vec{0, -r * 0.1f}, r * 0.3f, r * 0.42f, L.Has(kOneEye) ? 1 : 2);
    Mouth(c, L, at + Vec{0, r * 0.52f}, r * 0.75f);
    if (L.Has(kTusks)) {
        for (float side : {-1.0f, 1.0f}) {
            // The tusks come after the mouth, so they rise over its edge instead of being
            // swallowed by it.
            Part(c, L, Spike(at + Vec{side * r * 0.3f, r * 0.72f}, r * 0.2f, r * 0.4f, side * 0.2f), kBone, r * 0.1f,
                 0.3f);
        }
    }
}

}  // namespace

// Paints two-legged figures in the order wings, tail, legs, torso, arms, weapon, head, with each
// stage covering the joints of the one before. The skeleton follows the same path with bone colour
// and thin limbs but swaps the torso for a spine and ribs.
void PaintHumanoid(Canvas& c, const Look& L) {
    const bool bulky = L.Has(kBulky);
    const bool skeleton = L.Has(kBones);
    // Bulk stretches sideways offsets and limb thickness but not heights, so a bulky figure grows
    // broad instead of tall: its right hand moves from x = 73 to about 81 while staying at y = 70.
    const float wide = bulky ? 1.35f : 1.0f;
    const Color limb = skeleton ? kBone : L.skin;
    if (L.Has(kWings)) Wings(c, L, L.P(50, 50), L.S(8), L.S(32), false);
    if (L.Has(kTail)) {
        Part(c, L, Curve(L.P(56, 74), L.P(86, 84), L.P(82, 56), L.S(3), L.S(1.2f)), L.skin, L.S(2));
        // The spike sits just short of the tail's end at (82, 56), so the two shapes overlap and
        // the tail seems to end in a barb.
        Part(c, L, Spike(L.P(82, 58), L.S(6), L.S(7), 0.2f), L.skin, L.S(2));
    }
    for (float side : {-1.0f, 1.0f}) {
        // The legs start at y = 70, inside the torso's lower ellipse, and are painted first so
        // that the torso hides the hips.
        Part(c, L,
             Capsule(L.P(50 + side * 8 * wide, 70), L.P(50 + side * 10 * wide, 86), L.S(skeleton ? 2.4f : 6.0f * wide),
                     L.S(skeleton ? 2.0f : 5.0f * wide)),
             limb, L.S(4));
        Part(c, L, Ellipse(L.P(50 + side * 11 * wide, 88), L.S(7 * wide), L.S(4)),
             L.Has(kArmour) ? kSteel : Darker(limb, 0.8f), L.S(3), 0.3f);
        // Armoured feet are boots and show no claws; bare ones grow them once menace passes 0.3.
        // The angle kPi points them down.
        if (!L.Has(kArmour) && L.menace > 0.3f) Claws(c, L, L.P(50 + side * 11 * wide, 89.5f), L.S(4), kPi);
    }
    // The two ellipses are blended into one outline with a soft waist. The same shape is then used
    // to cut the belly patch and the breastplate, so these stay within the body if its proportions
    // change.
    Shape torso =
        Blend(Ellipse(L.P(50, 55), L.S(16 * wide), L.S(16)), Ellipse(L.P(50, 67), L.S(13 * wide), L.S(9)), L.S(6));
    if (skeleton) {
        Part(c, L, Capsule(L.P(50, 44), L.P(50, 72), L.S(2.4f)), kBone, L.S(2));
        for (int i = 0; i < 4; ++i) {
            // The ribs step down and narrow: half widths 12, 10.5, 9 and 7.5 at y = 48, 53.5, 59
            // and 64.5. The middle of the curve is bent 4 higher than its ends, so the ribs arch
            // over the spine.
            const float y = 48.0f + 5.5f * static_cast<float>(i), w = 12.0f - 1.5f * static_cast<float>(i);
            Part(c, L, Curve(L.P(50 - w, y + 2), L.P(50, y - 2), L.P(50 + w, y + 2), L.S(1.7f), L.S(1.7f)), kBone,
                 L.S(1.5f), 0.2f);
        }
        Part(c, L, Ellipse(L.P(50, 72), L.S(10), L.S(4)), kBone, L.S(2));
    } else {
        Part(c, L, torso, L.skin, L.S(10));
        c.Fill(Intersect(Ellipse(L.P(50, 62), L.S(10 * wide), L.S(10)), torso), Faded(L.belly, 0.85f));
        // This sits in the fleshed branch, so an armoured skeleton gets the boots, shoulder plates
        // and helmet but neither breastplate nor belt.
        if (L.Has(kArmour)) {
            // The plate is the torso's own outline cut off at y = 62, which leaves room for the
            // belt from 63 to 67.
            const Shape plate =
                Intersect(torso, Box(L.P(30, 42).x, L.P(30, 42).y, L.P(70, 62).x, L.P(70, 62).y, L.S(4)));
            Part(c, L, plate, Mix(kSteel, L.accent, 0.35f), L.S(6), 0.7f);
            c.Fill(Box(L.P(34, 63).x, L.P(34, 63).y, L.P(66, 67).x, L.P(66, 67).y, L.S(1)), Rgba(0x5a3a22ff));
            c.Fill(Circle(L.P(50, 65), L.S(2.4f)), Rgba(0xd8b04aff));
        }
    }
    // Both hands are fixed before the loop because the right one is needed again after it, for the
    // weapon and the fist that closes on it.
    const Vec right = L.P(50 + 23 * wide, 70), left = L.P(50 - 23 * wide, 70);
    for (float side : {-1.0f, 1.0f}) {
        const Vec shoulder = L.P(50 + side * 14 * wide, 47);
        const Vec hand = side < 0 ? left : right;
        Part(c, L, Capsule(shoulder, hand, L.S(skeleton ? 2.2f : 5.2f * wide), L.S(skeleton ? 2.0f : 4.4f * wide)),
             limb, L.S(4));
        if (L.Has(kArmour))
            Part(c, L, Ellipse(shoulder + Vec{side * L.S(1), 0}, L.S(8 * wide), L.S(6)), Mix(kSteel, L.accent, 0.35f),
                 L.S(4), 0.7f);
        // The first point only gives the direction: from 6 below the shoulder to a spot 3 out and
        // 4 above it, so the spike leans up and outwards.
        if (L.Has(kSpikes)) Spikes(c, L, shoulder + Vec{0, L.S(6)}, {shoulder + Vec{side * L.S(3), -L.S(4)}}, L.S(8));
        // An armed right hand is left out here. It has to be painted after the weapon, or the grip
        // would lie over the fingers; it also goes without claws.
        if (!(side > 0 && L.Has(kWeapon))) {
            Part(c, L, Circle(hand, L.S(skeleton ? 3.0f : 5.5f * wide)), limb, L.S(3));
            if (L.menace > 0.3f) Claws(c, L, hand + Vec{0, L.S(2)}, L.S(4), kPi);
        }
    }
    if (L.Has(kWeapon)) {
        Weapon(c, L, right);
        Part(c, L, Circle(right, L.S(5.5f * wide)), limb, L.S(3));
    }
    // The head comes last, over the neck and shoulders. Bulky bodies get a smaller one set lower
    // (radius 11.5 at y = 35 against 13 at 32), which makes the body look more massive.
    Head(c, L, L.P(50, bulky ? 35.0f : 32.0f), L.S(bulky ? 11.5f : 13.0f));
}

// Paints robed figures with the look's skin colour as their cloth and the accent as trim, so the
// face and hands take their colour from the belly or from bone. Staff and wings go behind the
// robe, the sleeves over it, and the hood and face on top.
void PaintRobed(Canvas& c, const Look& L) {
    const Color cloth = L.skin, trim = L.accent;
    const bool bony = L.Has(kBones);
    // A staff or a scythe behind the right sleeve.
    if (L.Has(kWeapon)) {
        // At the hand's height of y = 62 the shaft passes x of about 74.6 and the right hand is
        // centred on 74, so the sleeve and hand painted later appear to grip it. Moving either one
        // breaks the hold.
        Part(c, L, Capsule(L.P(76, 88), L.P(72, 14), L.S(1.8f)), kWood, L.S(1));
        // A pick under 0.5 makes the pole a scythe, its blade sweeping left over the hood;
        // otherwise it is a staff with a glowing orb, the glow put down first to surround it.
        if (L.Pick(710) < 0.5f) {
            Part(c, L, Curve(L.P(72, 16), L.P(54, 6), L.P(40, 20), L.S(3.5f), L.S(0.4f)), kSteel, L.S(2), 0.7f);
        } else {
            c.Glow(Circle(L.P(72, 14), L.S(5)), Faded(L.glow, 0.8f), L.S(10));
            Part(c, L, Circle(L.P(72, 14), L.S(5)), Lighter(L.glow, 0.4f), L.S(4), 0.9f);
        }
    }
    if (L.Has(kWings)) Wings(c, L, L.P(50, 48), L.S(8), L.S(32), true);
    // The outline runs from the shoulders to the lower right corner and then leftwards along the
    // hem. The points have to stay in that order, as a polygon that crossed itself would spoil the
    // fill and the shapes cut from it.
    std::vector<Vec> hem{L.P(34, 42), L.P(66, 42), L.P(80, 90)};
    for (int i = 0; i < 6; ++i) {
        // The six notches stand at x = 75, 65, 55, 45, 35 and 25, with a point at y = 90 to the
        // right of each. The pick sets how high a notch rises: 0.5 puts it at 86, so the hem looks
        // ragged.
        const float x = 80.0f - 60.0f * (static_cast<float>(i) + 0.5f) / 6.0f;
        hem.push_back(L.P(x + 5, 90));
        hem.push_back(L.P(x, 84 + 4 * L.Pick(720 + static_cast<std::uint32_t>(i))));
    }
    hem.push_back(L.P(20, 90));
    const Shape robe = Grow(Polygon(hem), L.S(1.5f));
    Part(c, L, robe, cloth, L.S(10), 0.1f);
    // The front strip and the sash are simple boxes cut to the robe, so they follow its slanting
    // sides and torn hem. The sash goes second and crosses over the strip, and the star clasp then
    // covers the crossing.
    c.Fill(Intersect(Box(L.P(46, 44).x, L.P(46, 44).y, L.P(54, 92).x, L.P(54, 92).y), robe), Faded(trim, 0.9f));
    c.Fill(Intersect(Box(L.P(30, 60).x, L.P(30, 60).y, L.P(70, 64).x, L.P(70, 64).y), robe), Darker(trim, 0.7f));
    Part(c, L, Star(L.P(50, 62), L.S(4), L.S(2), 4, 0.0f), Lighter(L.glow, 0.3f), L.S(2), 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec hand = L.P(50 + side * 24, 62);
        // The sleeve widens from radius 5 to 7 and ends 2 above the hand's anchor, while the hand
        // sits 3 below it, so the fingers peep out of a loose cuff.
        Part(c, L, Capsule(L.P(50 + side * 14, 46), hand + Vec{0, -L.S(2)}, L.S(5), L.S(7)), Darker(cloth, 0.85f),
             L.S(5));
        Part(c, L, Circle(hand + Vec{0, L.S(3)}, L.S(3.6f)), bony ? kBone : Lighter(L.belly, 0.1f), L.S(2));
        Claws(c, L, hand + Vec{0, L.S(5)}, L.S(3.5f), kPi);
        // Fire burns in the left hand alone, the right being the side that may hold the staff.
        if (L.Has(kFire) && side < 0) Flames(c, L, hand + Vec{0, -L.S(3)}, L.S(10), L.S(10));
    }
    // The hood, and the face in its shadow.
    const Vec head = L.P(50, 32);
    Part(c, L, Blend(Circle(head, L.S(14)), Spike(head + Vec{0, -L.S(8)}, L.S(14), L.S(14), 0.25f), L.S(3)),
         Darker(cloth, 0.9f), L.S(8), 0.1f);
    // The dark oval is larger than the face laid on it and set 1 higher, so a rim of shadow
    // remains: 3.5 at the top, 2.5 at the sides and 1.5 below the chin.
    c.Fill(Ellipse(head + Vec{0, L.S(3)}, L.S(9), L.S(10)), Rgba(0x0e0a12ff));
    if (bony) {
        c.Fill(Ellipse(head + Vec{0, L.S(4)}, L.S(6.5f), L.S(7.5f)), Darker(kBone, 0.8f));
        GlowingEyes(c, L, head + Vec{0, L.S(2)}, L.S(1.7f), L.S(2.8f));
    } else {
        c.Fill(Ellipse(head + Vec{0, L.S(4)}, L.S(6.5f), L.S(7.5f)), Darker(L.belly, 0.75f));
        Eyes(c, L, head + Vec{0, L.S(2)}, L.S(2.2f), L.S(3), 2);
        Mouth(c, L, head + Vec{0, L.S(8)}, L.S(6));
    }
    if (L.Has(kCrown)) Crown(c, L, head + Vec{0, -L.S(10)}, L.S(17));
    if (L.Has(kHorns)) Horns(c, L, head + Vec{-L.S(8), -L.S(8)}, head + Vec{L.S(8), -L.S(8)}, L.S(13));
}

// Paints a legless, slightly see-through figure: glow first, then hair and arms, then the body
// over their roots. Horns, fire and crown follow the body, and the face goes on last.
void PaintSpirit(Canvas& c, const Look& L) {
    const Color body = Faded(L.skin, 0.88f);
    const Vec head = L.P(50, 38);
    const Shape tail =
        Polygon({L.P(32, 44), L.P(68, 44), L.P(64, 66), L.P(58, 80), L.P(66, 92), L.P(48, 84), L.P(38, 68)});
    // Head and trailing tail are blended into one shape before painting, so no outline or doubled
    // opacity shows where they meet.
    const Shape shape = Blend(Circle(head, L.S(17)), tail, L.S(8));
    c.Glow(shape, Faded(L.glow, 0.45f), L.S(12));
    if (L.Has(kHair)) {
        for (int i = 0; i < 6; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            // Strands come in pairs, even ones left and odd ones right, with f counting pairs 0,
            // 1, 2. Later pairs start lower and hang further: f = 2 starts 14 out at head height
            // and ends 30 out and 48 below.
            const float f = static_cast<float>(i / 2);
            Part(c, L,
                 Curve(head + Vec{side * L.S(10 + f * 2), -L.S(8 - f * 4)},
                       head + Vec{side * L.S(24 + f * 3), L.S(10 + f * 6)},
                       head + Vec{side * L.S(18 + f * 6), L.S(36 + f * 6)}, L.S(3.6f), L.S(0.8f)),
                 Faded(L.accent, 0.9f), L.S(2));
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        // The hands take separate picks, so the arms float at uneven heights; a pick of 0.5 puts a
        // hand at y = 52.
        const Vec hand = L.P(50 + side * 30, 56 - 8 * L.Pick(side < 0 ? 730u : 731u));
        Part(c, L, Curve(L.P(50 + side * 12, 48), L.P(50 + side * 26, 48), hand, L.S(5), L.S(2.5f)), body, L.S(3));
        // The angle of 1.3 radians is about 74 degrees from straight up, mirrored by side, so
        // these claws reach outwards instead of hanging down.
        Claws(c, L, hand, L.S(4), side * 1.3f);
    }
    Part(c, L, shape, body, L.S(12), 0.35f);
    c.Fill(Intersect(Ellipse(L.P(50, 58), L.S(10), L.S(16)), shape), Faded(L.belly, 0.35f));
    if (L.Has(kFire)) Flames(c, L, head + Vec{0, -L.S(12)}, L.S(26), L.S(18));
    if (L.Has(kHorns)) Horns(c, L, head + Vec{-L.S(8), -L.S(10)}, head + Vec{L.S(8), -L.S(10)}, L.S(13));
    if (L.Has(kCrown)) Crown(c, L, head + Vec{0, -L.S(13)}, L.S(18));
    // This is the same test Mouth uses for its smile, so round eyes go with a smile and burning
    // ones with an open maw. If one threshold moves, the other must follow or the expressions will
    // clash.
    if (L.menace < 0.2f && !L.boss) {
        Eyes(c, L, head + Vec{0, L.S(1)}, L.S(4.4f), L.S(6.5f), 2);
        Mouth(c, L, head + Vec{0, L.S(9)}, L.S(8));
    } else {
        GlowingEyes(c, L, head + Vec{0, L.S(1)}, L.S(3.2f), L.S(6));
        if (L.Has(kHair)) {
            // A menacing spirit with hair gets a plain dark oval, a wail without teeth, in place
            // of the toothed maw.
            c.Fill(Ellipse(head + Vec{0, L.S(10)}, L.S(3.5f), L.S(5)), Rgba(0x0e0a12ff));
        } else {
            Mouth(c, L, head + Vec{0, L.S(10)}, L.S(10));
        }
    }
}

// Paints both birds and winged folk. kBeak makes the difference, choosing the leg colour, the tail
// fan, the crest and a beak instead of a mouth.
void PaintWinged(Canvas& c, const Look& L) {
    const bool bird = L.Has(kBeak);
    // Feathers go to birds and to looks with hair; the rest get skin wings.
    Wings(c, L, L.P(50, 48), L.S(9), L.S(40), bird || L.Has(kHair));
    if (L.Has(kFire)) c.Glow(Ellipse(L.P(50, 56), L.S(18), L.S(24)), Faded(L.glow, 0.6f), L.S(16));
    for (float side : {-1.0f, 1.0f}) {
        Part(c, L, Capsule(L.P(50 + side * 6, 72), L.P(50 + side * 8, 85), L.S(2.4f)),
             bird ? Rgba(0xe0a040ff) : Darker(L.skin, 0.8f), L.S(2));
        Claws(c, L, L.P(50 + side * 8, 86), L.S(4.5f), kPi);
    }
    const Shape body = Ellipse(L.P(50, 60), L.S(15), L.S(18));
    if (bird && L.Has(kTail)) {
        for (int i = -2; i <= 2; ++i) {
            // Five feathers fan out around straight down, from -0.44 to 0.44 radians in steps of
            // 0.22. They share a root at (50, 70), inside the body's ellipse, which is painted
            // afterwards and hides it.
            Part(c, L,
                 Capsule(L.P(50, 70), Polar(L.P(50, 70), L.S(22), kPi + 0.22f * static_cast<float>(i)), L.S(3.5f),
                         L.S(2)),
                 Darker(L.skin, 0.8f), L.S(2));
        }
    }
    Part(c, L, body, L.skin, L.S(10), 0.2f);
    c.Fill(Intersect(Ellipse(L.P(50, 64), L.S(9), L.S(12)), body), Faded(L.belly, 0.9f));
    if (L.Has(kArmour))
        Part(c, L, Intersect(body, Box(L.P(34, 46).x, L.P(34, 46).y, L.P(66, 60).x, L.P(66, 60).y)), Rgba(0xe8d8a0ff),
             L.S(4), 0.7f);
    const Vec head = L.P(50, 36);
    for (float side : {-1.0f, 1.0f}) {
        if (L.Has(kPointedEars))
            Part(c, L, Spike(head + Vec{side * L.S(7), -L.S(5)}, L.S(10), L.S(16), side * 0.4f), L.skin, L.S(3));
    }
    // The locks, and the crest of a bird with a mane, come before the head so that just their
    // outer parts show; the fringe is painted after it.
    if (L.Has(kHair)) Hair(c, L, head, L.S(12), false);
    if (bird && L.Has(kMane))
        Part(c, L, Star(head + Vec{0, -L.S(6)}, L.S(14), L.S(9), 5, 0.0f), L.Has(kFire) ? L.glow : L.accent, L.S(4));
    Part(c, L, Circle(head, L.S(12)), L.skin, L.S(7), 0.2f);
    if (L.Has(kHair)) Hair(c, L, head, L.S(12), true);
    if (L.Has(kHorns)) Horns(c, L, head + Vec{-L.S(7), -L.S(7)}, head + Vec{L.S(7), -L.S(7)}, L.S(12));
    if (L.Has(kCrown)) Crown(c, L, head + Vec{0, -L.S(10)}, L.S(14));
    if (L.Has(kFire)) Flames(c, L, head + Vec{0, -L.S(9)}, L.S(18), L.S(14));
    Eyes(c, L, head + Vec{0, -L.S(1.5f)}, L.S(3.8f), L.S(5.2f), 2);
    if (bird) {
        // The beak is painted after the eyes and takes the place of the mouth, its point 13 below
        // the head's centre.
        Part(c, L, Polygon({head + Vec{-L.S(4.5f), L.S(3)}, head + Vec{L.S(4.5f), L.S(3)}, head + Vec{0, L.S(13)}}),
             Rgba(0xf0b040ff), L.S(3), 0.4f);
    } else {
        Mouth(c, L, head + Vec{0, L.S(6.5f)}, L.S(9));
    }
}

// Paints a dragon whose wings, tail, horns and neck spikes do not depend on flags; of those,
// kCrown adds a crown and kBones turns it skeletal. Bones change the belly, head and eyes while
// the limbs and neck keep their scales.
void PaintDragon(Canvas& c, const Look& L) {
    const bool bony = L.Has(kBones);
    const Color scale = L.skin, dark = Darker(L.skin, 0.75f);
    Wings(c, L, L.P(50, 50), L.S(10), L.S(37), false);
    const Shape tail = Curve(L.P(60, 82), L.P(94, 88), L.P(88, 56), L.S(7), L.S(1.5f));
    Part(c, L, tail, dark, L.S(4));
    Part(c, L, Spike(L.P(88, 58), L.S(9), L.S(10), 0.05f), L.accent, L.S(3));
    // The haunches are darker and painted before the body, so they seem to lie behind it.
    for (float side : {-1.0f, 1.0f}) Part(c, L, Ellipse(L.P(50 + side * 17, 79), L.S(10), L.S(10)), dark, L.S(6));
    const Shape body = Ellipse(L.P(50, 66), L.S(18), L.S(20));
    Part(c, L, body, scale, L.S(10), 0.2f);
    for (int i = 0; i < 5; ++i) {
        // The belly bands are 5 tall and 6 apart, so a line of scale 1 wide shows between them: 54
        // to 59, 60 to 65 and so on. Cutting them to the body keeps the lowest inside its curve.
        const float y = 54.0f + 6.0f * static_cast<float>(i);
        c.Fill(Intersect(Box(L.P(40, y).x, L.P(40, y).y, L.P(60, y + 5).x, L.P(60, y + 5).y, L.S(2)), body),
               bony ? Rgba(0x2a1a2aff) : Faded(L.belly, 0.95f));
    }
    if (bony) {
        for (int i = 0; i < 4; ++i) {
            // The ribs use the same start and spacing as the dark bands beneath, so the two loops
            // must be changed together.
            const float y = 54.0f + 6.0f * static_cast<float>(i);
            Part(c, L, Curve(L.P(36, y + 3), L.P(50, y - 2), L.P(64, y + 3), L.S(1.3f), L.S(1.3f)), kBone, L.S(1),
                 0.2f);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Part(c, L, Ellipse(L.P(50 + side * 18, 87), L.S(8), L.S(4)), dark, L.S(3));
        Claws(c, L, L.P(50 + side * 18, 89), L.S(5), kPi);
        Part(c, L, Capsule(L.P(50 + side * 12, 56), L.P(50 + side * 14, 68), L.S(3.2f)), scale, L.S(2));
        Claws(c, L, L.P(50 + side * 14, 70), L.S(3.5f), kPi);
    }
    // The neck covers the join with the chest and ends at y = 42, inside the head shape that is
    // painted over it.
    Part(c, L, Capsule(L.P(50, 58), L.P(50, 42), L.S(8.5f), L.S(7.5f)), scale, L.S(6));
    const Vec head = L.P(50, 33);
    // The frill and the horns come before the head, which hides their roots. The spikes point away
    // from a spot 4 below the head's centre, so the upper pair tilts slightly up and the lower
    // pair slightly down.
    Spikes(c, L, head + Vec{0, L.S(4)},
           {head + Vec{-L.S(12), L.S(2)}, head + Vec{L.S(12), L.S(2)}, head + Vec{-L.S(13), L.S(7)},
            head + Vec{L.S(13), L.S(7)}},
           L.S(7));
    Horns(c, L, head + Vec{-L.S(7), -L.S(6)}, head + Vec{L.S(7), -L.S(6)}, L.S(16));
    // The muzzle ellipse is blended into the skull and reaches 17 below the head's centre. The
    // nostrils at 13 and the mouth at 16 are placed to fall on it.
    Part(c, L, Blend(Ellipse(head, L.S(13), L.S(11)), Ellipse(head + Vec{0, L.S(10)}, L.S(9.5f), L.S(7)), L.S(4)),
         bony ? kBone : scale, L.S(8), 0.25f);
    c.Fill(Ellipse(head + Vec{-L.S(3), L.S(13)}, L.S(1.2f), L.S(0.9f)), Canvas::kInk);
    c.Fill(Ellipse(head + Vec{L.S(3), L.S(13)}, L.S(1.2f), L.S(0.9f)), Canvas::kInk);
    if (L.Has(kCrown)) Crown(c, L, head + Vec{0, -L.S(9)}, L.S(14));
    if (bony) {
        GlowingEyes(c, L, head + Vec{0, -L.S(1)}, L.S(2.4f), L.S(5.5f));
    } else {
        Eyes(c, L, head + Vec{0, -L.S(1.5f)}, L.S(3.6f), L.S(6), 2);
    }
    Mouth(c, L, head + Vec{0, L.S(16)}, L.S(11));
}

}  // namespace tf::art
