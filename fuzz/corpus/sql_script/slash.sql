/create table X (A integer)/
/* c */ commit /
set term ; /
