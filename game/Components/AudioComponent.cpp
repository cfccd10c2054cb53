/*
 * Registers the component and exposes its one authored field, the audio source.
 */
#include "game/Components/AudioComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

SWARM_COMPONENT(AudioComponent);

void AudioComponent::Visit(eng::Fields& f) { f.Field("Source", source); }
