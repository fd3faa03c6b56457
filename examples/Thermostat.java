import java.util.ArrayList;
import java.util.List;
import java.util.function.DoubleConsumer;

/** The class that `make run` dumps. Compiled with `javac --release 17 -g Thermostat.java`. */
public class Thermostat implements DoubleConsumer {
    public static final int CAPACITY = 24;
    public static final long INTERVAL_MILLIS = 3_600_000L;
    public static final float TOLERANCE = 0.1f;
    public static final double ABSOLUTE_ZERO = -273.15;
    public static final String UNIT = "celsius";

    private final List<Double> readings = new ArrayList<>();

    @Override
    public void accept(double reading) throws IllegalArgumentException {
        if (reading < ABSOLUTE_ZERO) {
            throw new IllegalArgumentException("too cold: " + reading);
        }
        if (readings.size() == CAPACITY) {
            readings.remove(0);
        }
        readings.add(reading);
    }

    @Deprecated
    public List<Double> history() {
        return List.copyOf(readings);
    }
}
