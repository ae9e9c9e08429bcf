"""What the villa's living room and guest bedroom have in common."""
