// The boom system's wireframe: the boom of the chosen type, the superlift mast and the lattice
// rigging, in crane coordinates (x out along the boom plane from the slewing axis, y up, z across).
#include "boom/ckranboom.h"

#include "app/myutils.h"
#include "geometry/ckranlines.h"
#include "loadchart/loadchartvocabulary.h"

#include <cmath>

namespace {

constexpr int kPurple = 0x800080;
constexpr int kBlue = 0xFF0000;
constexpr int kTeal = 0x808000;
constexpr int kGrey = 0x808080;

constexpr int kSolid = 0;
constexpr int kBracing = 4;
constexpr int kEdge = 2;

cVector3D Finite(const cVector3D& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        throw EBoomGeometry("Boom point is not a finite number");
    return p;
}

// A division as the line model needs it: by zero it raises, as a floating-point fault would,
// instead of going on with an infinity.
double Quotient(double a, double b)
{
    if (b == 0)
        throw EBoomGeometry("Boom geometry divides by zero");
    const double q = a / b;
    if (!std::isfinite(q))
        throw EBoomGeometry("Boom geometry overflows");
    return q;
}

cVector3D Point(double x, double y, double z = 0) { return Finite(cVector3D(x, y, z)); }

// from + length in the direction angle (degrees from +x towards +y), in the plane of from.
cVector3D Along(const cVector3D& from, double length, double angle)
{
    return Point(from.x + length * CosDeg(angle), from.y + length * SinDeg(angle), from.z);
}

// One build: the configuration read once into the symbols every part of the wireframe uses.
class BoomLines {
public:
    BoomLines(cKranBoom& boom, cKranLines& lines)
        : boom_(boom), lines_(lines), px_(boom.Pivot.x), py_(boom.Pivot.y), lm_(Number(boom.MainBoomLength)),
          le_(Number(boom.ExtensionLength)), alpha_(Number(boom.MainBoomAngle)), lj_(Number(boom.JibLength)),
          beta_(Number(boom.JibAngle)), delta_(Number(boom.JibAngleOffset)), a_(boom.AngledAfter),
          foot_(cVector3D(-px_, py_, 0))
    {
    }

    void Branch();
    void SuperliftMast();
    void Lattices();

private:
    static double Number(const QString& text) { return StrToFloatDef(text, 0); }

    void Add(const cVector3D& from, const cVector3D& to, int colour, double width, int thin)
    {
        lines_.Add(Finite(from), Finite(to), colour, width, thin);
    }
    void StoreHead(const cVector3D& head, const cVector3D& tip)
    {
        boom_.BoomHead.x = boom_.LoadPoint.x = head.x;
        boom_.BoomHead.y = boom_.LoadPoint.y = head.y;
        boom_.BoomHead2d = cVector2d(tip.x, tip.y);
    }

    cVector3D MainHead() const { return Along(foot_, lm_, alpha_); }
    cVector3D ExtendedHead() const { return Along(foot_, lm_ + le_, alpha_); }

    void Extension(double width);
    void Jib();
    void LuffingJib();
    void SelfErecting();
    void SelfErectingBracing(const cVector3D& top);
    void Lattice(const cKranBoomLattice& lattice);
    void SuspendCounterweight(const cSuspendCounterweight& weight, const cVector3D& hanger);

    cKranBoom& boom_;
    cKranLines& lines_;
    const double px_, py_, lm_, le_, alpha_, lj_, beta_, delta_, a_;
    const cVector3D foot_;
    cVector3D head_; // the reference head of the mast and the rigging; the origin without a branch
};

void BoomLines::Branch()
{
    switch (boom_.BoomType) {
    case 0: {
        const cVector3D m = MainHead();
        StoreHead(m, m);
        head_ = m;
        Add(foot_, m, kPurple, 1.0, kSolid);
        break;
    }
    case 10:
    case 11:
    case 12:
    case 15:
    case 21: Extension(1.0); break;
    case 20:
    case 30:
    case 31: Jib(); break;
    case 40: LuffingJib(); break;
    case 50: Extension(0.6); break; // the short jib
    case 60: SelfErecting(); break;
    default: break;
    }
}

// A piece on the main boom's head, bent down by the jib angle.
void BoomLines::Extension(double width)
{
    const cVector3D m = MainHead();
    const cVector3D e = Along(m, lj_, alpha_ - beta_);
    StoreHead(e, e);
    head_ = m;
    Add(foot_, m, kPurple, 1.0, kSolid);
    Add(m, e, kTeal, width, kSolid);
}

// A straight piece to the angled-after point, then the jib bent down by the jib angle. The
// pieces of length 0 are drawn too.
void BoomLines::Jib()
{
    const cVector3D m = MainHead();
    const cVector3D b = ExtendedHead();
    const cVector3D k = Along(foot_, lm_ + le_ + a_, alpha_);
    const cVector3D e = Along(k, lj_ - a_, alpha_ - beta_);
    StoreHead(e, e);
    head_ = m;
    Add(foot_, m, kPurple, 1.0, kSolid);
    Add(m, b, kBlue, 1.0, kSolid);
    Add(b, k, kTeal, 1.0, kSolid);
    Add(k, e, kTeal, 1.0, kSolid);
}

// The jib stands at the absolute angle β on the extended boom's head; a whole angled-after length
// bends it by the offset.
void BoomLines::LuffingJib()
{
    const cVector3D m = MainHead();
    const cVector3D b = ExtendedHead();
    const bool angled = std::trunc(a_) != 0;
    const cVector3D k = angled ? Along(b, a_, beta_) : b;
    const cVector3D e = angled ? Along(k, lj_ - a_, beta_ - delta_) : Along(b, lj_, beta_);
    StoreHead(e, e);
    head_ = m;
    Add(foot_, m, kPurple, 1.0, kSolid);
    Add(m, b, kBlue, 1.0, kSolid);
    if (angled) {
        Add(b, k, kTeal, 1.0, kSolid);
        Add(k, e, kTeal, 1.0, kSolid);
    } else {
        Add(b, e, kTeal, 1.0, kSolid);
    }

    const double a1 = boom_.LuffingJibAngle1;
    switch (boom_.LuffingJibStyle) {
    case 1: {
        const cVector3D g1 = Along(b, boom_.LuffingJibLength1, beta_ + a1);
        const cVector3D g2 = Along(b, boom_.LuffingJibLength2, beta_ + a1 + boom_.LuffingJibAngle2);
        Add(b, g1, kTeal, 0.5, kBracing);
        Add(b, g2, kTeal, 0.5, kBracing);
        Add(Point(-px_ - boom_.LuffingJibLength3, py_), g2, kGrey, 0.1, kBracing);
        Add(g2, g1, kGrey, 0.1, kBracing);
        Add(g1, e, kGrey, 0.1, kBracing);
        break;
    }
    case 2: {
        const cVector3D g1 = Along(b, boom_.LuffingJibLength1, beta_ + a1);
        Add(b, g1, kTeal, 0.5, kBracing);
        Add(Point(-px_ - boom_.LuffingJibLength2, py_), g1, kGrey, 0.1, kBracing);
        Add(g1, e, kGrey, 0.1, kBracing);
        break;
    }
    default: break;
    }
}

// A tower at the pivot carrying the jib at its top; the hook hangs from the jib at the planner's
// rope distance, kept in the head's z.
void BoomLines::SelfErecting()
{
    const cVector3D top = Point(-px_, lm_);
    head_ = top;
    const cVector3D tip =
        Point((lj_ + px_) * CosDeg(beta_) - px_, (lj_ + px_) * SinDeg(beta_) + lm_);
    boom_.BoomHead2d = cVector2d(tip.x, tip.y);
    const double r = boom_.BoomHead.z;
    const cVector3D hook = Point(r, TanDeg(beta_) * (r + px_) + lm_);
    boom_.BoomHead.x = boom_.LoadPoint.x = hook.x;
    boom_.BoomHead.y = boom_.LoadPoint.y = hook.y;
    Add(foot_, top, kPurple, 1.0, kSolid);
    Add(top, tip, kTeal, 1.0, kSolid);
    SelfErectingBracing(top);
}

// The head bracing of the three styles. Points are made as their segment needs them, so that a
// division by zero keeps the members before it.
void BoomLines::SelfErectingBracing(const cVector3D& top)
{
    const auto& s = boom_.SelfErectingLength;
    const auto S = [&s](int k) { return s[size_t(k - 1)]; };
    const double sa = boom_.SelfErectingAngle;
    const double px = px_, py = py_, lm = lm_, beta = beta_;
    // u along the jib from the tower top, v square to it.
    const auto J = [&](double u, double v) { return Finite(RotatePoint(top, cVector3D(-px + u, lm + v, 0), -beta)); };
    // The top of the tower-head strut, h above the tower top.
    const auto W = [&](double h) { return Point(Quotient(h, TanDeg(beta + sa)) - px, lm + h); };
    const auto add = [this](const cVector3D& from, const cVector3D& to, int colour) {
        Add(from, to, colour, 0.2, kBracing);
    };

    // The members behind the tower top: a post S1 behind the tower up to drop below its top, and
    // a peak S2 behind and rise above it; the back rope from the peak to the strut's top.
    const auto back = [&](double drop, double rise, double strut) {
        const cVector3D post = Point(-px - S(1), lm - drop);
        const cVector3D peak = Point(-px - S(2), lm + rise);
        add(Point(-px - S(1), py), post, kPurple);
        add(post, top, kPurple);
        add(top, peak, kPurple);
        add(post, peak, kPurple);
        add(peak, W(strut), kGrey);
    };

    switch (boom_.SelfErectingStyle) {
    case 1: {
        back(S(9), S(10), S(8));
        add(W(S(8)), top, kTeal);
        add(W(S(8)), J(S(3), 0), kTeal);
        add(W(S(8)), J(S(7), S(6)), kTeal);
        add(J(S(7), S(6)), J(S(3) + S(4) + S(5), 0), kTeal);
        add(J(S(7), S(6)), J(S(3) + S(4), 0), kTeal);
        break;
    }
    case 2: {
        back(S(8), S(9), S(10));
        const auto Q = [&] { return J(Quotient(S(10), TanDeg(beta + sa)) + S(11) + S(12), S(13)); };
        const auto N = [&] {
            const double slope = TanDeg(ArcTanDeg(Quotient(S(10) - S(13), S(11) + S(12))));
            return J(Quotient(S(10), TanDeg(sa)) + S(11), S(10) - slope * S(11));
        };
        add(W(S(10)), Q(), kTeal);
        add(Q(), J(S(3) + S(4) + S(5) + S(6) + S(7), 0), kTeal);
        add(W(S(10)), top, kTeal);
        add(W(S(10)), J(S(3), 0), kTeal);
        add(Q(), J(S(3) + S(4) + S(5) + S(6), 0), kTeal);
        add(N(), J(S(3) + S(4), 0), kTeal);
        add(N(), J(S(3) + S(4) + S(5), 0), kTeal);
        break;
    }
    case 3: {
        const cVector3D behind = J(-S(1), S(5));
        add(Point(-px - S(1), py), behind, kGrey);
        add(behind, top, kTeal);
        add(W(S(6)), top, kTeal);
        add(W(S(6)), behind, kTeal);
        add(W(S(6)), J(S(2), 0), kTeal);
        const auto G = [&] { return J(Quotient(S(6), TanDeg(sa)) + S(7), S(8)); };
        add(W(S(6)), G(), kTeal);
        add(G(), J(S(2) + S(3) + S(4), 0), kTeal);
        add(G(), J(S(2) + S(3), 0), kTeal);
        break;
    }
    default: break;
    }
}

// A mast square to the main boom on its upper side, guyed to the head and to the foot; two masts
// spread sideways by the addition's angle.
void BoomLines::SuperliftMast()
{
    const double spread = BoomAdditionAngle(boom_);
    const double p = boom_.SLPosition;
    const double l = boom_.SLLength;
    if (spread < 0 || p == 0 || l == 0)
        return;
    const cVector3D foot = Along(foot_, p, alpha_);
    const double cx = CosDeg(alpha_ - 90);
    const double cy = SinDeg(alpha_ - 90);
    if (spread == 0) {
        const cVector3D top = Point(foot.x - l * cx, foot.y - l * cy);
        Add(foot, top, kPurple, 0.6, kBracing);
        Add(head_, top, kGrey, 0.1, kBracing);
        Add(foot_, top, kGrey, 0.1, kBracing);
        return;
    }
    const double c = CosDeg(spread);
    const double s = SinDeg(spread);
    const cVector3D left = Point(foot.x - cx * c * l, foot.y - cy * c * l, s * l);
    const cVector3D right = Point(left.x, left.y, -s * l);
    Add(foot, left, kPurple, 0.6, kBracing);
    Add(foot, right, kPurple, 0.6, kBracing);
    Add(head_, left, kGrey, 0.1, kBracing);
    Add(head_, right, kGrey, 0.1, kBracing);
    Add(foot_, left, kGrey, 0.1, kBracing);
    Add(foot_, right, kGrey, 0.1, kBracing);
}

void BoomLines::Lattices()
{
    for (const cKranBoomLattice& lattice : boom_.Lattices)
        if (lattice.OperatingMode == boom_.OperatingMode)
            Lattice(lattice);
}

void BoomLines::Lattice(const cKranBoomLattice& lattice)
{
    const auto& m = lattice.MainLength;
    cVector3D guy;  // the guy point of the main part, where jib style 4's rope starts
    cVector3D mast; // the main mast's top, where the suspended counterweight hangs
    switch (lattice.MainStyle) {
    case 1: {
        guy = Along(foot_, m[0], alpha_ + lattice.MainAngle);
        Add(foot_, guy, kPurple, 0.6, kSolid);
        Add(head_, guy, kGrey, 0.1, kBracing);
        Add(guy, Point(-px_ - m[1], py_), kGrey, 0.1, kBracing);
        break;
    }
    case 2:
    case 3: {
        mast = Point(-px_ - m[0], SafeSqrt(m[1] * m[1] - m[0] * m[0]) + py_);
        guy = Point(-px_ - SafeSqrt(m[2] * m[2] - m[3] * m[3]), py_ + m[3]);
        Add(foot_, mast, kPurple, 0.8, kSolid);
        Add(foot_, guy, kPurple, 0.6, kSolid);
        Add(Point(-px_ - m[4], py_), guy, kGrey, 0.1, kBracing);
        Add(guy, mast, kGrey, 0.1, kBracing);
        Add(mast, head_, kGrey, 0.1, kBracing);
        if (lattice.MainStyle == 3) {
            for (const cSuspendCounterweight& weight : boom_.SuspendCounterweights) {
                if (weight.Weight != boom_.SelectedSuspendCounterweight)
                    continue;
                // One box that cannot be drawn leaves the others drawn.
                try {
                    SuspendCounterweight(weight, mast);
                } catch (const std::exception&) {
                }
            }
        }
        break;
    }
    default: break;
    }

    const double k1 = lattice.JibLength1;
    const double k2 = lattice.JibLength2;
    const double ka1 = lattice.JibAngle1;
    const double ka2 = lattice.JibAngle2;
    const auto strut = [&] { return Along(head_, -k1, alpha_ - ka1); };
    switch (lattice.JibStyle) {
    case 1:
    case 2: {
        const cVector3D k = strut();
        Add(head_, k, kTeal, 0.6, kSolid);
        Add(k, foot_, kGrey, 0.1, kBracing);
        if (lattice.JibStyle == 1)
            Add(k, Along(head_, -k2, alpha_), kGrey, 0.1, kBracing);
        break;
    }
    case 3: {
        const cVector3D k = strut();
        const cVector3D g = Along(head_, k2, beta_ + ka2);
        Add(head_, k, kTeal, 0.6, kBracing);
        Add(head_, g, kTeal, 0.6, kBracing);
        Add(foot_, k, kGrey, 0.1, kBracing);
        Add(k, g, kGrey, 0.1, kBracing);
        Add(g, foot_, kGrey, 0.1, kBracing);
        break;
    }
    case 4: {
        const cVector3D k = strut();
        const cVector3D n = Along(head_, -k2, alpha_ - ka1 - ka2);
        Add(head_, k, kTeal, 0.6, kBracing);
        Add(head_, n, kTeal, 0.6, kBracing);
        Add(guy, k, kGrey, 0.1, kBracing);
        Add(k, n, kGrey, 0.1, kBracing);
        Add(n, foot_, kGrey, 0.1, kBracing);
        break;
    }
    default: break;
    }
}

// A box of the block's size standing 0.2 above the ground under the mast top, hung from it.
void BoomLines::SuspendCounterweight(const cSuspendCounterweight& weight, const cVector3D& hanger)
{
    const double h0 = 0.2;
    const double h1 = 0.2 + weight.Length1;
    const double x0 = hanger.x - weight.Length2 * 0.5;
    const double x1 = hanger.x + weight.Length2 * 0.5;
    const double z0 = -(weight.Length3 * 0.5);
    const double z1 = weight.Length3 * 0.5;
    Add(hanger, Point(hanger.x, h1), kGrey, 0.1, kBracing);
    const auto edge = [this](double xa, double ya, double za, double xb, double yb, double zb) {
        Add(Point(xa, ya, za), Point(xb, yb, zb), kPurple, 0.2, kEdge);
    };
    for (const double h : {h1, h0}) {
        edge(x0, h, z0, x0, h, z1);
        edge(x0, h, z1, x1, h, z1);
        edge(x1, h, z1, x1, h, z0);
        edge(x1, h, z0, x0, h, z0);
    }
    edge(x0, h0, z0, x0, h1, z0);
    edge(x0, h0, z1, x0, h1, z1);
    edge(x1, h0, z1, x1, h1, z1);
    edge(x1, h0, z0, x1, h1, z0);
}

} // namespace

void cKranBoom::BuildLines(cKranLines* lines)
{
    if (!lines)
        return;
    BoomLines build(*this, *lines);
    // A branch that meets a value it cannot draw ends there; the mast and the rigging still hang
    // from the head it had reached.
    try {
        build.Branch();
    } catch (const std::exception&) {
    }
    build.SuperliftMast();
    build.Lattices();
}
