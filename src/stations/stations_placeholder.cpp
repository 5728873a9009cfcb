// replaced by the station list
