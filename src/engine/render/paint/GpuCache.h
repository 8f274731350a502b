#pragma once

#include <memory>
#include <unordered_map>

namespace qh {

/// The copies that the graphics device holds of assets, each made when it is first drawn.
template <class Source, class Copy>
class GpuCache {
public:
    template <class Make>
    const Copy& Get(const std::shared_ptr<const Source>& source, Make make) {
        auto found = copies.find(source);
        if (found == copies.end()) {
            found = copies.emplace(source, make(*source)).first;
        }
        return found->second;
    }

private:
    std::unordered_map<std::shared_ptr<const Source>, Copy> copies;
};

}  // namespace qh
