2010.1.5.7
/* v.2010.1.5.1 */
create table A (X integer);
/* v.2010.1.5.1 again */
