#include "playtest/skills/Sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "game/household/objects/Washbasin.h"
#include "game/household/objects/Water.h"
#include "game/player/abilities/AbilityInterfaceSearcher.h"
#include "game/player/interfaces/AbilityInterface.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/FloorMap.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

constexpr float kUnsteadiness = 0.02F;  ///< Metres at the target.
constexpr int kMostTries = 6;           ///< Drawn points that she holds against the searcher in one glance.
constexpr int kLittleRoom = 2;          ///< Pixels, which call for a closer look.
constexpr float kCloserLook = 4;        ///< Times as many pixels along each side.

/// A cast that does not catch up with moved colliders leaves the physics as it is.
CastFilter LookingOnly(bool hitsTriggers) {
    return {.hitsTriggers = hitsTriggers, .ignoredTree = mother::Hands().Object(), .forDrawing = true};
}

bool IsSeenThrough(const Collider& collider) {
    return collider.IsTrigger() && !collider.Get<AbilityInterface>();
}

/// What the searcher would hit, nearest first.
std::vector<Ref<Collider>> Seen(Vec3 eye, Vec3 point) {
    const AbilityInterfaceSearcher& searcher = *AbilityInterfaceSearcher::Existing();
    std::vector<CastHit> hits;
    CastSphereAll(eye, searcher.radius, point - eye, searcher.length, hits, LookingOnly(true));
    std::vector<Ref<Collider>> seen;
    for (const CastHit& hit : hits) {
        if (!IsSeenThrough(*hit.collider)) {
            seen.push_back(hit.collider);
        }
    }
    return seen;
}

Ref<Collider> FirstSeen(Vec3 eye, Vec3 point) {
    const std::vector<Ref<Collider>> seen = Seen(eye, point);
    return seen.empty() ? nullptr : seen.front();
}

/// The searcher takes the interfaces of the object that it hits, or else those above it.
bool LeadsTo(const Collider& collider, const SceneObject& target) {
    return &collider.Object() == &target || (!collider.Get<AbilityInterface>() && collider.Object().IsWithin(target));
}

/// The object whose meshes show the target. A part that draws nothing of its own, such as a seat or a tap's handle,
/// is seen as the thing a few steps above it; an item has to be drawn itself.
Ref<const SceneObject> BodyOf(const SceneObject& target) {
    constexpr int kMostStepsUp = 3;
    Ref<const SceneObject> body = target;
    for (int step = 0; step < kMostStepsUp && !target.Get<Item>(); ++step) {
        if (!eyes::DrawnBox(*body).IsEmpty() || !body->Parent()) {
            return body;
        }
        body = body->Parent();
    }
    return eyes::DrawnBox(*body).IsEmpty() ? Ref<const SceneObject>(target) : body;
}

/// Metres that one pixel of a glance spans at the depth of `point`.
float PixelAt(const IdPicture& picture, Vec3 point) {
    const float depth = glm::dot(point - picture.Seen().eye, picture.Seen().rotation * kForward);
    return 2 * depth * std::tan(Radians(picture.Seen().lens.fieldOfView) / 2) / static_cast<float>(picture.Width());
}

/// For each pixel, how many pixels it is from the nearest one that does not show the body, or from the edge.
std::vector<int> RoomRound(const IdPicture& picture, const std::function<bool(const SceneObject*)>& isBody) {
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<int> room(static_cast<std::size_t>(width) * height);
    const auto at = [&](int x, int y) -> int& { return room[static_cast<std::size_t>(y) * width + x]; };
    const auto around = [&](int x, int y) {
        return (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? 1 : 1 + std::min(at(x - 1, y), at(x, y - 1));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            at(x, y) = isBody(picture.At(x, y)) ? around(x, y) : 0;
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            if (at(x, y) > 0 && x < width - 1 && y < height - 1) {
                at(x, y) = std::min(at(x, y), 1 + std::min(at(x + 1, y), at(x, y + 1)));
            }
        }
    }
    return room;
}

}  // namespace

Sight::Sight(const SceneObject& wanted, const SceneObject* part)
    : target(wanted),
      body(BodyOf(wanted)),
      aimedPart(part),
      box(eyes::DrawnBox(*body)),
      middle(wanted.GetTransform().Position()) {
    if (!box.IsEmpty()) {
        middle = box.Center();
    }
}

bool Sight::IsPlainFrom(Vec3 eye) const {
    return PointSeenFrom(eye, kUnsteadiness).has_value();
}

Vec3 Sight::BestPointFrom(Vec3 eye) const {
    for (const float margin : {2 * kUnsteadiness, kUnsteadiness, kUnsteadiness / 2}) {
        if (const std::optional<Vec3> point = PointSeenFrom(eye, margin)) {
            return *point;
        }
    }
    return middle;
}

std::optional<Vec3> Sight::PointSeenFrom(Vec3 eye, float margin) const {
    if (box.IsEmpty() || !body || !target) {
        return std::nullopt;
    }
    const auto isBody = [this](const SceneObject* drawn) { return IsBody(drawn); };
    const IdPicture* glance = &eyes::Glance(eye, box);
    std::vector<int> room = RoomRound(*glance, isBody);
    // A thin thing, such as a poker that lies across her view, gets a closer look.
    const int most = std::ranges::max(room);
    if (most > 0 && most <= kLittleRoom) {
        glance = &eyes::Glance(eye, box, nullptr, kCloserLook);
        room = RoomRound(*glance, isBody);
    }
    const IdPicture& picture = *glance;
    const int width = picture.Width();
    // The most room first, and of equal room the nearest to the middle of the glance.
    std::vector<int> order;
    for (int index = 0; index < std::ssize(room); ++index) {
        if (room[index] > 0) {
            order.push_back(index);
        }
    }
    const auto offCentre = [width](int index) {
        const int x = 2 * (index % width) - width + 1;
        const int y = 2 * (index / width) - width + 1;
        return (x * x) + (y * y);
    };
    std::ranges::sort(order, [&](int a, int b) {
        return std::tuple(-room[a], offCentre(a), a) < std::tuple(-room[b], offCentre(b), b);
    });
    if (order.empty()) {
        return std::nullopt;
    }
    // A miss by `margin`, or by half of the room that the thing leaves when it shows narrower than that.
    const int roomiest = room[order.front()];
    const float pixel = PixelAt(picture, picture.PointAt(order.front() % width, order.front() / width));
    const int reach = std::clamp(static_cast<int>(std::ceil(margin / pixel)), 1, std::max(1, roomiest / 2));
    std::erase_if(order, [&](int index) { return room[index] <= reach; });
    // A part that she means, such as a mouth, is aimed at where it is drawn nearest to it.
    if (aimedPart) {
        const Vec3 part = aimedPart->GetTransform().Position();
        const auto distance = [&](int index) {
            return glm::distance(picture.PointAt(index % width, index / width), part);
        };
        std::ranges::stable_sort(order, {}, distance);
    }
    int tries = 0;
    for (const int index : order) {
        const int x = index % width;
        const int y = index / width;
        const Vec3 point = picture.PointAt(x, y);
        if (++tries > kMostTries) {
            return std::nullopt;
        }
        // The drawn thing leaves room for a miss; the searcher is asked about a smaller one, since a collider
        // that keeps a little inside what is drawn is no fault.
        const int nudge = std::max(1, reach / 2);
        const auto finds = [&](glm::ivec2 miss) {
            return Finds(eye, picture.PointAt(x + miss.x * nudge, y + miss.y * nudge));
        };
        if (std::ranges::all_of(std::array<glm::ivec2, 5>{{{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}}, finds)) {
            return point;
        }
    }
    return std::nullopt;
}

bool Sight::IsBody(const SceneObject* drawn) const {
    if (drawn == nullptr || !body || !drawn->IsWithin(*body)) {
        return false;
    }
    // A part with interfaces of its own, such as a lid, leads elsewhere.
    for (const SceneObject* part = drawn; part != body.Get(); part = part->Parent().Get()) {
        if (part != target.Get() && part->Get<AbilityInterface>()) {
            return false;
        }
    }
    return true;
}

bool Sight::Finds(Vec3 eye, Vec3 point) const {
    const Ref<Collider> seen = FirstSeen(eye, point);
    // It may have been eaten or burnt while she walked.
    return seen && target && LeadsTo(*seen, *target);
}

std::vector<std::pair<Ref<const SceneObject>, int>> Sight::InFrontFrom(Vec3 eye, int& seen) const {
    std::vector<std::pair<Ref<const SceneObject>, int>> found;
    seen = 0;
    if (box.IsEmpty() || !body) {
        return found;
    }
    const IdPicture& alone = eyes::Glance(eye, box, body.Get());
    const IdPicture& everything = eyes::Glance(eye, box);
    for (int y = 0; y < alone.Height(); ++y) {
        for (int x = 0; x < alone.Width(); ++x) {
            if (alone.At(x, y) == nullptr) {
                continue;
            }
            if (IsBody(everything.At(x, y))) {
                ++seen;
                continue;
            }
            const SceneObject* before = everything.At(x, y);
            const auto same = [before](const auto& each) { return each.first.Get() == before; };
            const auto known = std::ranges::find_if(found, same);
            if (known != found.end()) {
                ++known->second;
            } else if (before != nullptr) {
                found.emplace_back(*before, 1);
            }
        }
    }
    std::ranges::stable_sort(found, std::greater(), &std::pair<Ref<const SceneObject>, int>::second);
    return found;
}

Ref<Item> Sight::Cover() const {
    const Vec3 eyeLevel = kUp * mother::Eye().y;
    Ref<Item> cover;
    // From the nearest place where an item that she can take is drawn over most of what she would see of it, or
    // where she sees it but is offered that item when she aims at it.
    const auto isBehindCover = [&](Vec3 place) {
        const float distance = glm::length(Flattened(middle - place));
        if (distance < kNearestView || distance > kFarthestView) {
            return false;
        }
        const Vec3 eye = place + eyeLevel;
        int seen = 0;
        const auto before = InFrontFrom(eye, seen);
        Ref<Item> item;
        if (!before.empty() && before.front().second > seen) {
            item = before.front().first->GetInParents<Item>();
        } else if (seen > 0) {
            item = InTheWayFrom(eye);
        }
        if (item && &item->Object() != target.Get() && Sight(item->Object()).IsPlainFrom(eye)) {
            cover = item;
            return true;
        }
        return false;
    };
    if (!isBehindCover(Flattened(mother::Feet()))) {
        FloorMap().FindRoute(mother::Feet(), isBehindCover);
    }
    return cover;
}

Ref<Item> Sight::InTheWayFrom(Vec3 eye) const {
    const Ref<const SceneObject> met = MetInsteadFrom(eye);
    return met ? met->GetInParents<Item>() : nullptr;
}

Ref<const SceneObject> Sight::MetInsteadFrom(Vec3 eye) const {
    if (box.IsEmpty() || !body || !target) {
        return nullptr;
    }
    const IdPicture& picture = eyes::Glance(eye, box);
    const std::vector<int> room = RoomRound(picture, [this](const SceneObject* drawn) { return IsBody(drawn); });
    const auto most = std::ranges::max_element(room);
    if (most == room.end() || *most == 0) {
        return nullptr;
    }
    const int index = static_cast<int>(most - room.begin());
    const Ref<Collider> met = FirstSeen(eye, picture.PointAt(index % picture.Width(), index / picture.Width()));
    if (!met) {
        return Ref<const SceneObject>(*body);
    }
    return LeadsTo(*met, *target) ? nullptr : Ref<const SceneObject>(met->Object());
}

Ref<Washbasin> Sight::CoveringBasin() const {
    int seen = 0;
    for (const auto& [before, pixels] : InFrontFrom(middle + kUp * mother::Eye().y, seen)) {
        if (before->GetInParents<Water>()) {
            return before->GetInParents<Washbasin>();
        }
    }
    return nullptr;
}

bool IsInView(const SceneObject& target) {
    const Sight sight(target);
    const Vec3 eyeLevel = kUp * mother::Eye().y;
    const auto hasView = [&](Vec3 place) {
        const float distance = glm::length(Flattened(sight.Middle() - place));
        return distance > kNearestView && distance < kFarthestView && sight.IsPlainFrom(place + eyeLevel);
    };
    return hasView(Flattened(mother::Feet())) || FloorMap().FindRoute(mother::Feet(), hasView);
}

bool IsOffered(const SceneObject& target) {
    const auto isOnTarget = [&target](const Ref<AbilityInterface>& found) {
        return found && &found->Object() == &target;
    };
    return std::ranges::any_of(AbilityInterfaceSearcher::Existing()->foundInterfaces, isOnTarget);
}

bool IsClearShot(Vec3 from, Vec3 to, float radius, float allowance) {
    return !CastSphere(from, radius, to - from, glm::distance(from, to) - allowance, LookingOnly(false));
}

}  // namespace qh::playtest
