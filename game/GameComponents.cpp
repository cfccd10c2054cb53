// Anchor of the game library; component registrations live beside each class.
