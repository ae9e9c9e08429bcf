"""The rooms, one package each."""
