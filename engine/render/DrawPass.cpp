/*
 * Keeps the registered passes in a function-local static, built on first call, so registrations
 * during static initialisation find the list ready.
 */
#include "engine/render/DrawPass.h"

namespace eng {

namespace {
std::vector<std::unique_ptr<DrawPass>>& Passes() {
    static std::vector<std::unique_ptr<DrawPass>> passes;
    return passes;
}
}  // namespace

bool DrawPass::Register(std::unique_ptr<DrawPass> pass) {
    Passes().push_back(std::move(pass));
    return true;
}

const std::vector<std::unique_ptr<DrawPass>>& DrawPass::All() { return Passes(); }

}  // namespace eng
