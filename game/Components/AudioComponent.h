// The component of the pooled audio-source template: the source the audio manager plays through
// and the id of the item it plays. Lent by the pool manager for one play at a time.
#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;

    eng::AudioSource* Source() const { return source.Get(); }
    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }

    // Counts the plays this source was lent for. A routine that outlives its play (a fade, a
    // delayed return) compares it, so it never touches the play the source was lent for next.
    uint64_t Loan() const { return loan; }
    void BeginLoan() { ++loan; }

private:
    eng::Ref<eng::AudioSource> source;
    std::string id;
    uint64_t loan = 0;
};
